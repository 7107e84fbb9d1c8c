#include "platforms/HeroSweep.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerController.h"

using engine::Bounds;
using engine::Vec2;

namespace {
// The hero's body is swept this much smaller than it is on every side, so the floor he stands
// on and the walls he merely touches do not count; the sweep reaches as much further.
constexpr float kSkin = 0.04f;
// Bodies resting on each other may sink this far into each other: that is not a press.
constexpr float kRestingOverlap = 0.01f;
// A hero leaning on a platform's side sinks this far into it, as into any wall, while it slides
// up or down past him: that is his own doing, and the physics holds him out of it.
constexpr float kLeaningOverlap = 0.03f;
// Room a pushed hero needs beyond where he is put: the gap the physics keeps between resting
// bodies, and a little more.
constexpr float kClearance = 0.03f;
// A platform further than this from the hero cannot reach him within a frame.
constexpr float kReach = 3.0f;
// Room for every hit of a sweep in a crowded spot, so that sweeps never allocate in play.
constexpr size_t kHitCapacity = 16;
// He slips out past a platform's edge only when less than this share of his width is under it:
// a hero standing mostly under a lift is in its way, one with a shoulder under it only brushes it.
constexpr float kSlipShare = 0.5f;

constexpr float kNoWay = std::numeric_limits<float>::infinity();
constexpr std::array<Vec2, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

engine::Collider* HeroBody(const PlayerController& hero) {
  return hero.ColliderTransform
             ? hero.ColliderTransform->gameObject().GetComponent<engine::Collider>()
             : nullptr;
}

/// How far `body` must move along `side` to clear `plank`.
float Depth(const Bounds& body, const Bounds& plank, Vec2 side) {
  if (side.x > 0) return plank.max().x - body.min().x;
  if (side.x < 0) return body.max().x - plank.min().x;
  if (side.y > 0) return plank.max().y - body.min().y;
  return body.max().y - plank.min().y;
}

/// Deeper into each other, on both axes, than resting bodies ever are; across the plank's
/// `travel`, deeper than a hero leaning on its side.
bool Pressing(const Bounds& a, const Bounds& b, Vec2 travel) {
  float x = std::min(a.max().x, b.max().x) - std::max(a.min().x, b.min().x);
  float y = std::min(a.max().y, b.max().y) - std::max(a.min().y, b.min().y);
  return x > (travel.x != 0 ? kRestingOverlap : kLeaningOverlap) &&
         y > (travel.y != 0 ? kRestingOverlap : kLeaningOverlap);
}

/// Moves the hero by `push` along `side`; a speed of his against `side` is lost, as if he had
/// bumped into the platform.
void Push(PlayerController& hero, Vec2 side, float distance) {
  engine::Vec3 at = hero.PlayerTransform->position();
  hero.PlayerTransform->SetPosition({at.x + side.x * distance, at.y + side.y * distance, at.z});
  if (!hero.PlayerRigid) return;
  Vec2 velocity = hero.PlayerRigid->velocity();
  float into = Vec2::Dot(velocity, side);
  if (into < 0) hero.PlayerRigid->SetVelocity(velocity - side * into);
}
}  // namespace

HeroSweep::HeroSweep() {
  hits_.reserve(kHitCapacity);
}

const engine::RaycastHit* HeroSweep::Obstacle(Vec2 travel, const engine::Transform& platform) {
  PlayerController* hero = PlayerController::Instance;
  engine::Collider* body = hero ? HeroBody(*hero) : nullptr;
  float distance = travel.Length();
  if (!body || distance <= 0.0f) return nullptr;
  return FirstSolid(*body, travel / distance, distance, platform);
}

bool HeroSweep::KeepOut(engine::GameObject& plank, Vec2 travel) {
  PlayerController* hero = PlayerController::Instance;
  // The death and pipe sequences move him through everything.
  if (!hero || !hero->IsPlaying || !hero->PlayerTransform) return true;
  if (travel.x == 0 && travel.y == 0) return true;
  Vec2 apart = plank.transform().position().xy() - hero->PlayerTransform->position().xy();
  if (apart.Length() > kReach) return true;
  engine::Collider* body = HeroBody(*hero);
  engine::Collider* solid = plank.GetComponent<engine::Collider>();
  if (!body || !solid || solid->isTrigger()) return true;
  Bounds him = body->bounds();
  Bounds it = solid->bounds();
  if (!Pressing(him, it, travel)) return true;
  // Out on the nearest side the plank is not coming from: ahead of it, or past its edge. The
  // sides he may not leave by sort last.
  std::array<std::pair<float, Vec2>, kSides.size()> ways{};
  for (size_t i = 0; i < kSides.size(); ++i) {
    float depth = Depth(him, it, kSides[i]);
    bool open = Vec2::Dot(kSides[i], travel) >= 0 && depth <= him.size.x * kSlipShare;
    ways[i] = {open ? depth : kNoWay, kSides[i]};
  }
  std::sort(ways.begin(), ways.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  const float leftmost = hero->LeftLimit();
  for (auto [depth, side] : ways) {
    if (depth == kNoWay) break;
    // The view's left edge holds him as a wall would: the view never scrolls back for him.
    bool inView = side.x >= 0 || hero->PlayerTransform->position().x - depth >= leftmost;
    if (inView && !FirstSolid(*body, side, depth + kClearance, plank.transform())) {
      Push(*hero, side, depth);
      return true;
    }
  }
  return false;
}

const engine::RaycastHit* HeroSweep::FirstSolid(engine::Collider& body, Vec2 direction,
                                                float distance, const engine::Transform& platform) {
  Bounds box = body.bounds();
  Vec2 size{box.size.x - 2 * kSkin, box.size.y - 2 * kSkin};
  engine::Physics::BoxCastAll(box.center, size, 0, direction, distance + kSkin,
                              PlayerController::Instance->GroundMask, hits_);
  for (const engine::RaycastHit& hit : hits_) {
    if (!hit.collider->isTrigger() && !hit.collider->transform().IsChildOf(platform)) return &hit;
  }
  return nullptr;
}
