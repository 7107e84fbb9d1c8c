#include "world/ItemMove2.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace {

// Ground within this distance under the centre counts as touching.
constexpr float kGroundProbeLength = 0.28f;
// Units per second upward: a hop of about half a unit under normal gravity.
constexpr float kBounceSpeed = 3.0f;

}  // namespace

void ItemMove2::Update() {
  PlayerController* hero = WorldLinks::Hero();
  uint32_t groundMask = hero ? hero->GroundMask : 0;
  engine::RaycastHit ground = engine::Physics::Raycast(WorldLinks::PlaneOf(transform()), {0, -1},
                                                       kGroundProbeLength, groundMask);
  if (ground && Rigid && Rigid->velocity().y <= 0) Rigid->SetVelocity({0, kBounceSpeed});
  Walk();
}
