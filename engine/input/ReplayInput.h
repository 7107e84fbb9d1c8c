#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Feeds a recording back frame by frame. After its last frame it gives no input.
class ReplayInput : public InputSource {
 public:
  explicit ReplayInput(InputRecording recording);

  void Sample(InputFrame& frame) override;

  /// The real frame time the next frame must run with to repeat the recorded run.
  float nextFrameTime() const;
  /// Frames fed so far.
  uint64_t framesPlayed() const { return played_; }
  bool finished() const { return played_ >= recording_.frameCount; }
  const InputRecording& recording() const { return recording_; }

 private:
  /// The change line that holds for frame `frame` (the last one at or before it).
  const InputRecording::Change* ChangeInEffect(uint64_t frame) const;

  InputRecording recording_;
  size_t nextChange_ = 0;
  uint64_t played_ = 0;
};

}  // namespace engine
