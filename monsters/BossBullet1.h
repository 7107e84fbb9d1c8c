#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

/// The classic boss's straight shot: flies along `Direct` at `Speed`, through everything. Its
/// template decides how it goes away.
class BossBullet1 : public engine::Component {
 public:
  BossBullet1();

  /// The transform that flies (set on the template).
  engine::Transform* BulletTransform = nullptr;
  /// Units per second (set on the template).
  int Speed = 0;
  /// Flight direction, set by the boss when it shoots.
  engine::Vec3 Direct{};

  void Update() override;
};
