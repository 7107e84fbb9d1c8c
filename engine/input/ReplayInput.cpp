/*
 * Plays a recording through a cursor, nextChange_, that marks the first change not yet fed. Sample
 * advances it; nextFrameTime only peeks one frame ahead, so ask it before sampling that frame.
 */
#include "engine/input/ReplayInput.h"

#include <utility>

namespace engine {

ReplayInput::ReplayInput(InputRecording recording) : recording_(std::move(recording)) {}

// Correct only for the frame just sampled or the next one.
const InputRecording::Change* ReplayInput::ChangeInEffect(uint64_t frame) const {
  size_t index = nextChange_;
  const auto& changes = recording_.changes;
  if (index < changes.size() && changes[index].frame == frame) return &changes[index];
  return index > 0 ? &changes[index - 1] : nullptr;
}

float ReplayInput::nextFrameTime() const {
  const InputRecording::Change* change = ChangeInEffect(played_ + 1);
  return change ? change->input.frameTime : 0.0f;
}

void ReplayInput::Sample(InputFrame& frame) {
  if (finished()) return;
  uint64_t number = ++played_;
  const auto& changes = recording_.changes;
  // With changes at frames 1 and 4, frames 2 and 3 repeat frame 1's keys.
  if (nextChange_ < changes.size() && changes[nextChange_].frame == number) {
    frame = changes[nextChange_++].input;
    return;
  }
  // A frame without a line: the same keys stay held, nothing moves.
  if (const InputRecording::Change* previous = ChangeInEffect(number)) {
    frame.held = previous->input.held;
    frame.frameTime = previous->input.frameTime;
  }
}

}  // namespace engine
