#pragma once

#include "engine/core/Component.h"

/// Keeps the death zone (a wide trigger tagged "Bottom") just under the level being played:
/// whatever falls out of the level, the hero or a monster, lands in it.
class BottomZone : public engine::Component {
 public:
  /// Gap between the level's bottom edge and the zone's top, world units: the hero is out of
  /// sight before he touches it.
  float Depth = 1.0f;
  /// Half the zone's height, world units (the zone's centre lies this far below its top).
  float HalfHeight = 1.0f;

  BottomZone() { SetCallbacks(kUpdate); }
  void Update() override;
};
