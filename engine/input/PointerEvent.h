#pragma once

#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {

/// One thing a pointer (the mouse or a finger) did, in screen pixels (origin top-left, y down).
struct PointerEvent {
  enum class Phase : uint8_t { Down, Move, Up };

  Phase phase = Phase::Down;
  /// The mouse's pointer id; fingers get the smallest free id from 1 on.
  static constexpr int kMouse = 0;

  int id = kMouse;
  Vec2 position{};

  bool operator==(const PointerEvent&) const = default;
};

}  // namespace engine
