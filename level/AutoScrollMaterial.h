#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class ScrollingBackground;
}

/// Scrolls a background picture at a constant speed, whatever the camera does (drifting
/// clouds).
class AutoScrollMaterial : public engine::Component {
 public:
  AutoScrollMaterial();

  /// The scrolled picture. Not owned; scene-configured.
  engine::ScrollingBackground* Render = nullptr;
  /// Texture widths (x) and heights (y) per second of game time.
  engine::Vec2 Speed{};

  void Update() override;
};
