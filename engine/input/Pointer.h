#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// A pointer the game can see this frame: one that is held, or one released during this frame
/// (it disappears the frame after). Positions in screen pixels (origin top-left, y down).
struct Pointer {
  int id = 0;
  Vec2 position{};
  /// Where it went down.
  Vec2 pressPosition{};
  /// Down at the end of this frame.
  bool held = false;
  /// Went down during this frame.
  bool pressed = false;
  /// Went up during this frame (a quick tap has both `pressed` and `released`).
  bool released = false;
};

}  // namespace engine
