#include "engine/input/InputFrameBuilder.h"

namespace engine {

void InputFrameBuilder::SetHeld(const KeySet& held) {
  down_ |= held & ~held_;
  up_ |= held_ & ~held;
  held_ = held;
}

void InputFrameBuilder::SetKey(Key key, bool held) {
  KeySet next = held_;
  next.set(KeyIndex(key), held);
  SetHeld(next);
}

void InputFrameBuilder::AddPointerEvent(const PointerEvent& event) {
  pointerEvents_.push_back(event);
}

void InputFrameBuilder::Take(InputFrame& frame) {
  frame.held = held_;
  frame.down = down_;
  frame.up = up_;
  // Swap keeps both vectors' storage alive, so neither side reallocates in steady frames.
  frame.pointerEvents.swap(pointerEvents_);
  pointerEvents_.clear();
  frame.wheel = wheel_;
  wheel_ = 0;
  down_.reset();
  up_.reset();
}

}  // namespace engine
