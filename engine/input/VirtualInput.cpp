/*
 * Queues scripted taps and pointer actions in the frame builder, where they wait until Sample
 * takes them.
 */
#include "engine/input/VirtualInput.h"

namespace engine {

void VirtualInput::Tap(Key key) {
  // Press must come first, so the key ends up released.
  Press(key);
  Release(key);
}

void VirtualInput::PointerDown(int id, Vec2 position) {
  builder_.AddPointerEvent({PointerEvent::Phase::Down, id, position});
}

void VirtualInput::PointerMove(int id, Vec2 position) {
  builder_.AddPointerEvent({PointerEvent::Phase::Move, id, position});
}

void VirtualInput::PointerUp(int id, Vec2 position) {
  builder_.AddPointerEvent({PointerEvent::Phase::Up, id, position});
}

}  // namespace engine
