/*
 * Passes one reused frame from the source through the recorder to Input.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSource.h"

namespace engine {

void InputSystem::SampleInput() {
  frame_.Clear();
  if (source_) source_->Sample(frame_);
  // Set after Sample, so it overrides a source's own value, and before Write, so the recording
  // gets it.
  frame_.frameTime = Time::unscaledDeltaTime();
  if (recorder_) recorder_->Write(frame_);
  Input::Latch(frame_);
}

}  // namespace engine
