/*
 * Moves a platform's transform to and fro between Point1 and Point2 in local space, one step per
 * Shuttle call, with IsMovingLeft choosing the end it heads for. The points come from a derived
 * class's Init. MoveCarrying takes the rider along or refuses the step.
 */
#include "platforms/platform_base.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "player/PlayerController.h"

namespace {
float Along(engine::Vec2 point, int axis) {
  return axis == 0 ? point.x : point.y;
}
}  // namespace

void platform_base::OnTriggerEnter(engine::Collider& other) {
  if (!IsHero(other)) return;
  PlayerController::Instance->_curSpeed = 0;
  AttachHero();
}

void platform_base::Init(engine::Vec3 position) {
  if (PlatformTransform) PlatformTransform->SetLocalPosition(position);
}

void platform_base::InitBig(engine::Vec3 position) {
  if (PlatformTransform) PlatformTransform->SetLocalPosition(position);
}

void platform_base::Shuttle(int axis) {
  if (!PlatformTransform) return;
  engine::Vec2 target = IsMovingLeft ? Point1 : Point2;
  engine::Vec3 next = MoveTowards(PlatformTransform->localPosition(), {target, 0},
                                  static_cast<float>(MoveSpeed) * engine::Time::deltaTime());
  if (!MoveCarrying(*PlatformTransform, next, false)) {
    // A rider under a ceiling: the platform turns back rather than crush him.
    IsMovingLeft = !IsMovingLeft;
    return;
  }
  // Read back after the move. The test needs Point1 to have the smaller coordinate on this axis;
  // with the points swapped the heading would flip every frame.
  float at = Along(PlatformTransform->localPosition().xy(), axis);
  if (IsMovingLeft && at <= Along(Point1, axis)) {
    IsMovingLeft = false;
  } else if (!IsMovingLeft && at >= Along(Point2, axis)) {
    IsMovingLeft = true;
  }
}
