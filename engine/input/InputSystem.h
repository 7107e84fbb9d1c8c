#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/input/InputFrame.h"

namespace engine {

class InputSource;
class InputRecordingWriter;

/// Latches the frame's input at the very start of each frame (`SampleInput`): takes what the
/// source collected since the last frame, hands it to the recorder, then makes it what `Input`
/// reports for the whole frame. Add it to the scene before the systems that read input (the
/// user interface), since systems sample in the order they were added.
class InputSystem : public SceneSystem {
 public:
  /// Not owned; null means no input at all.
  void SetSource(InputSource* source) { source_ = source; }
  InputSource* source() const { return source_; }
  /// Every latched frame is also written here; not owned, null stops recording.
  void SetRecorder(InputRecordingWriter* recorder) { recorder_ = recorder; }

  void SampleInput() override;

 private:
  InputSource* source_ = nullptr;
  InputRecordingWriter* recorder_ = nullptr;
  InputFrame frame_;
};

}  // namespace engine
