#pragma once

#include "engine/core/Vector.h"
#include "monsters/MonsterBase.h"

/// The vertical flyer: patrols up and down around the height it was placed at.
class Monster6 : public MonsterBase {
 public:
  /// Records the placed height as the middle of the patrol.
  void SetPosition();
  engine::Vec3 placedPosition{};
};
