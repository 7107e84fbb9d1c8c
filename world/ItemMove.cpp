#include "world/ItemMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace {

// The wall probe runs a little above the item's bottom, so flat ground never turns it, and
// reaches just past its side.
constexpr float kProbeLowering = 0.2f;
constexpr float kProbeLength = 0.28f;

}  // namespace

void ItemMove::OnEnable() {
  _isMoveLeft = false;
}

void ItemMove::Update() {
  Walk();
}

void ItemMove::Walk() {
  PlayerController* hero = WorldLinks::Hero();
  uint32_t groundMask = hero ? hero->GroundMask : 0;
  engine::Vec2 direction{_isMoveLeft ? -1.0f : 1.0f, 0};
  engine::Vec2 probe = WorldLinks::PlaneOf(transform()) - engine::Vec2{0, kProbeLowering};
  Hit = engine::Physics::Raycast(probe, direction, kProbeLength, groundMask);
  if (Hit && !Hit.collider->isTrigger()) {
    _isMoveLeft = !_isMoveLeft;
    return;
  }
  engine::Vec3 position = transform().position();
  position.x += direction.x * engine::Time::deltaTime() * Speed;
  transform().SetPosition(position);
}
