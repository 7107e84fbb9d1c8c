#include "player/TrapTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"

using engine::Collider;
using engine::Physics;
using engine::Vec2;

namespace {
// A trap this close to the body counts as touched: more than the gap Box2D leaves between a
// body resting on a box and the box (0.01 to 0.02), less than a frame of running (0.08).
constexpr float kTouchReach = 0.05f;
// Standing, only the middle half of the feet counts: a hero whose heel is still on the floor
// before a strip of spikes (as when jumping off the very end of the floor) is not on them.
constexpr float kFootShare = 0.5f;
// The side search keeps this far off the top and bottom of the body: a trap's top flush with
// the floor beside the feet is not a touch. Box2D's skins (0.01 around each box) eat a little.
constexpr float kCornerInset = 0.08f;

Collider* FirstTrap(Vec2 centre, Vec2 size, uint32_t mask, std::vector<Collider*>& scratch) {
  Physics::OverlapBoxAll(centre, size, 0, mask, scratch);
  for (Collider* collider : scratch) {
    if (TrapTouch::IsTrap(*collider)) return collider;
  }
  return nullptr;
}
}  // namespace

bool TrapTouch::IsTrap(const Collider& collider) {
  return !collider.isTrigger() && collider.gameObject().CompareTag(Tags::kFireRotate);
}

bool TrapTouch::GroundOrTrap(const Collider& collider, uint32_t groundMask) {
  return (engine::Layers::Bit(collider.gameObject().layer()) & groundMask) != 0 || IsTrap(collider);
}

Collider* TrapTouch::Touching(Vec2 feet, Vec2 body, uint32_t mask,
                              std::vector<Collider*>& scratch) {
  Vec2 centre{feet.x, feet.y + body.y / 2};
  Vec2 upAndDown{body.x * kFootShare, body.y + 2 * kTouchReach};
  if (Collider* trap = FirstTrap(centre, upAndDown, mask, scratch)) return trap;
  Vec2 sideways{body.x + 2 * kTouchReach, body.y - 2 * kCornerInset};
  return FirstTrap(centre, sideways, mask, scratch);
}
