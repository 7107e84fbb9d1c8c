#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace engine {

/// Everything the input of one frame is: what a source delivers, what a recording stores per
/// frame and what a replay feeds back.
struct InputFrame {
  /// Keys held at the end of the frame.
  KeySet held;
  /// Keys that went down (up) at some moment during the frame; a quick tap is in both and not
  /// held.
  KeySet down;
  KeySet up;
  /// Pointer events in the order they happened.
  std::vector<PointerEvent> pointerEvents;
  /// Mouse wheel travel during the frame, in notches (positive: away from the player, up).
  /// Live input only: recordings do not keep it.
  float wheel = 0;
  /// The real frame time in seconds the frame ran with (already clamped by the scene).
  float frameTime = 0;

  /// Empties the frame but keeps the event storage, so a steady frame allocates nothing.
  void Clear() {
    held.reset();
    down.reset();
    up.reset();
    pointerEvents.clear();
    wheel = 0;
    frameTime = 0;
  }
  bool operator==(const InputFrame&) const = default;
};

}  // namespace engine
