/*
 * Holds one frame's input in static state and rebuilds the pointer list from its events. Each
 * latch copies the sample, drops pointers that are no longer held, clears the press and release
 * marks, then replays the events in order.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

// The address holds only until the next Latch or Reset, which can move or remove entries.
const Pointer* Input::GetPointer(int id) {
  return FindPointer(id);
}

Pointer* Input::FindPointer(int id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [id](const Pointer& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

void Input::Latch(const InputFrame& frame) {
  frame_.held = frame.held;
  frame_.down = frame.down;
  frame_.up = frame.up;
  frame_.frameTime = frame.frameTime;
  frame_.wheel = frame.wheel;
  frame_.pointerEvents.assign(frame.pointerEvents.begin(), frame.pointerEvents.end());

  // A released pointer survives until this point, so the game can see its release for one frame.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
  for (Pointer& p : pointers_) p.pressed = p.released = false;
  for (const PointerEvent& event : frame.pointerEvents) ApplyPointerEvent(event);
}

void Input::ApplyPointerEvent(const PointerEvent& event) {
  Pointer* pointer = FindPointer(event.id);
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      if (!pointer) pointer = &pointers_.emplace_back(Pointer{.id = event.id});
      if (pointer->held) break;  // a repeated down of a held pointer changes nothing
      // A tap within one frame ends with pressed and released both set and held false.
      pointer->held = pointer->pressed = true;
      pointer->position = pointer->pressPosition = event.position;
      break;
    case PointerEvent::Phase::Move:
      if (pointer && pointer->held) pointer->position = event.position;
      break;
    case PointerEvent::Phase::Up:
      if (!pointer || !pointer->held) break;
      pointer->held = false;
      pointer->released = true;
      pointer->position = event.position;
      break;
  }
}

void Input::Reset() {
  frame_.Clear();
  pointers_.clear();
}

}  // namespace engine
