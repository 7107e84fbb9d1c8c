#include "tools/bot/Lookout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "monsters/BossBase.h"
#include "monsters/Monster3.h"
#include "monsters/Monster4Detect.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"
#include "player/TrapTouch.h"
#include "tools/bot/SolidHits.h"
#include "world/GunBullet.h"

using engine::Physics;
using engine::Vec2;

namespace bot {

namespace {
// A wall is looked for this far past the body's front: a few frames of running at full speed
// (5 units/s), so the jump starts before the hero is pressed against it.
constexpr float kWallReach = 0.35f;
// The wall cast leaves out the lowest part of the body, so the floor the hero stands on never
// counts as a wall.
constexpr float kWallCastFromFeet = 0.1f;
// The pit probes drop just past the body's front (and back): the jump starts at the very edge,
// where it carries furthest over the gap.
constexpr float kPitProbeReach = 0.1f;
// Probes start a hair above the feet so that they find the floor the hero stands on.
constexpr float kProbeLift = 0.05f;
// Pits are looked for this far ahead, every so often, for a jump that may start early (a full
// jump carries over 4 units, so it may start well before the edge).
constexpr float kPitNear = 2.5f;
constexpr float kPitNearStep = 0.25f;
// A pit's near edge is found to within a thirty-second of that step (under a hundredth of a unit).
constexpr int kPitEdgeHalvings = 5;
// Floor further down than this counts as a pit: a little more than a held jump's height (2.45
// units), so drops the hero could not climb back up are jumped, lower steps are walked down.
constexpr float kPitDepth = 2.6f;
// Floor this close under the feet is stood on: the hero's own ground test reaches 0.1.
constexpr float kStandingDepth = 0.1f;
// The standing test is this much narrower than the body on each side, so that a wall touching
// the body's side is not taken for floor (Box2D keeps a skin of 0.01 around shapes).
constexpr float kStandingInset = 0.03f;
// Monsters are jumped when this close in front. A jump clears a walker from here, and under a
// low ceiling (where the bumped head stops the run) the walker comes under the falling hero
// and is stomped.
constexpr float kMonsterNear = 0.1f;
constexpr float kMonsterFar = 0.9f;
// The danger box reaches this far under the feet: a plant rising out of the floor is jumped
// before it stands up in the hero's way (it rises about 2 units per second).
constexpr float kMonsterFromFeet = -0.4f;
// Flyers higher than this over the head pass by above.
constexpr float kMonsterAboveHead = 0.3f;
// Monsters coming down on the hero are looked for this far over his head and to his sides
// (not fire: it burns a hero in the air too, so jumping into it is no escape).
constexpr float kAboveReach = 1.2f;
constexpr float kAboveSide = 0.4f;
// A landing is beside a monster when the monster comes this close in front of the body or
// behind it: a standing hero touching a monster is hurt before his next jump can start (two
// frames of running at 5 units/s and of a walker's step).
constexpr float kLandingMarginAhead = 0.25f;
constexpr float kLandingMarginBehind = 0.1f;
// Monsters further than this from the landing cannot walk into it before the hero is down.
constexpr float kLandingSearch = 3.0f;
// The finish pole is looked for this far ahead (and as far up and down): a jump covers less.
constexpr float kFinishSight = 6.0f;
// Fireballs are thrown at monsters up to this far ahead: about the width of the view's right
// half, so the fireball meets them on screen.
constexpr float kFireFar = 7.0f;
// Fireballs bounce along the floor: monsters from a little under the feet are in their path.
constexpr float kFireFromFeet = -0.5f;
}  // namespace

Lookout::Lookout() {
  // Room for a crowded spot, so that looking never grows the lists during play.
  hits_.reserve(32);
  overlaps_.reserve(32);
}

Sight Lookout::Look(PlayerController& hero) {
  Body body{hero.ColliderTransform->position().xy(), hero._boundsize};
  Sight sight;
  // Resting on a corner the narrow test misses is standing too; sliding down a wall is not.
  sight.standing =
      hero._isGrounded && (Standing(hero, body) || hero.PlayerRigid->velocity().y == 0);
  sight.wallAhead = WallAhead(hero, body);
  float ahead = FloorDepth(hero, {body.front() + kPitProbeReach, body.feet.y}, kPitDepth);
  float behind = FloorDepth(hero, {body.back() - kPitProbeReach, body.feet.y}, kPitDepth);
  sight.pitAhead = ahead > kPitDepth;
  sight.pitBehind = behind > kPitDepth;
  for (float reach = kPitProbeReach; reach <= kPitNear && !sight.pitNear; reach += kPitNearStep) {
    sight.pitNear = FloorDepth(hero, {body.front() + reach, body.feet.y}, kPitDepth) > kPitDepth;
    if (sight.pitNear) sight.pitStart = PitEdge(hero, body, reach);
  }
  float head = body.size.y;
  // A bullet flies level: one that passes over the standing hero's head is walked under, since
  // jumping would only meet it.
  sight.monsterAhead =
      DangerIn(hero, body, kMonsterNear, kMonsterFar, kMonsterFromFeet, head + kMonsterAboveHead,
               &IsDangerousNonBullet) ||
      DangerIn(hero, body, kMonsterNear, kMonsterFar, kMonsterFromFeet, head, &IsDangerousBullet);
  sight.trapBedOnly =
      sight.monsterAhead && OnlyTrapBed(hero, body, kMonsterNear, kMonsterFar, head);
  sight.trapBedAtFeet = OnlyTrapBed(hero, body, 0, kPitProbeReach, head);
  sight.monsterAbove = DangerIn(hero, body, -body.size.x - kAboveSide, kAboveSide, head,
                                head + kAboveReach, &IsHurtingMonster);
  sight.fireTarget = DangerIn(hero, body, kMonsterNear, kFireFar, kFireFromFeet, head);
  sight.finishEnd = FinishEnd(body);
  return sight;
}

Lookout::Risk Lookout::Judge(const PlayerController& hero, const FlightPredictor::Landing& landing,
                             const Sight& sight) {
  if (!landing.onFloor) return Risk::Fall;
  Body body{landing.feet, hero._boundsize};
  Vec2 centre{body.feet.x, body.feet.y + body.size.y / 2};
  Physics::OverlapBoxAll(centre, {body.size.x + 2 * kLandingSearch, body.size.y}, 0,
                         hero.MonsterMask, overlaps_);
  for (engine::Collider* collider : overlaps_) {
    if (!IsDangerous(*collider)) continue;
    // Where it may be by then: anywhere between where it is and where its walk takes it.
    engine::Bounds bounds = collider->bounds();
    float walk = WalkIn(*collider, landing.seconds);
    float left = bounds.min().x + std::min(walk, 0.0f);
    float right = bounds.max().x + std::max(walk, 0.0f);
    if (right < body.back() - kLandingMarginBehind || left > body.front() + kLandingMarginAhead) {
      continue;
    }
    // Coming down on top of a monster is a stomp, unless stomping it hurts.
    bool underFeet = left < body.front() && right > body.back();
    if (!underFeet || !IsStompable(*collider)) return Risk::BesideMonster;
  }
  if (body.back() > sight.finishEnd) return Risk::PastFinish;
  // On a platform that will have moved there, the casts (which see it where it is now) cannot
  // tell; the prediction did.
  bool onEdge = landing.plank >= 0 ? landing.plankEdge
                                   : FloorDepth(hero, body.feet, kStandingDepth) > kStandingDepth;
  return onEdge ? Risk::OnEdge : Risk::Safe;
}

float Lookout::FinishEnd(const Body& body) {
  Vec2 centre{body.front() + kFinishSight / 2, body.feet.y};
  Physics::OverlapBoxAll(centre, {kFinishSight, 2 * kFinishSight}, 0,
                         engine::Layers::Bit(GameLayers::kFinish), overlaps_);
  return overlaps_.empty() ? Physics::kInfinity : overlaps_.front()->bounds().max().x;
}

bool Lookout::Standing(const PlayerController& hero, const Body& body) {
  Vec2 start{body.feet.x, body.feet.y + kProbeLift};
  Physics::BoxCastAll(start, {body.size.x - 2 * kStandingInset, 0.01f}, 0, {0, -1},
                      kStandingDepth + kProbeLift, hero.GroundMask, hits_);
  return FirstSolid(hits_) != nullptr;
}

bool Lookout::WallAhead(const PlayerController& hero, const Body& body) {
  float height = body.size.y - kWallCastFromFeet;
  Vec2 centre{body.feet.x, body.feet.y + kWallCastFromFeet + height / 2};
  // The cast starts inside the body, so it reaches half the width plus the look-ahead.
  Physics::BoxCastAll(centre, {0.01f, height}, 0, {1, 0}, body.size.x / 2 + kWallReach,
                      hero.GroundMask, hits_);
  return FirstSolid(hits_) != nullptr;
}

float Lookout::FloorDepth(const PlayerController& hero, Vec2 from, float depth) {
  Physics::RaycastAll({from.x, from.y + kProbeLift}, {0, -1}, depth + kProbeLift, hero.GroundMask,
                      hits_);
  const engine::RaycastHit* floor = FirstSolid(hits_);
  return floor ? floor->distance - kProbeLift : Physics::kInfinity;
}

float Lookout::PitEdge(const PlayerController& hero, const Body& body, float pitReach) {
  // Floor was found a probe step short of `pitReach` (or under the front itself): halve the
  // gap between them a few times.
  float floorReach = std::max(0.0f, pitReach - kPitNearStep);
  for (int halving = 0; halving < kPitEdgeHalvings; ++halving) {
    float middle = (floorReach + pitReach) / 2;
    bool pit = FloorDepth(hero, {body.front() + middle, body.feet.y}, kPitDepth) > kPitDepth;
    (pit ? pitReach : floorReach) = middle;
  }
  return body.front() + floorReach;
}

bool Lookout::DangerIn(const PlayerController& hero, const Body& body, float near, float far,
                       float bottom, float top, bool (*counts)(engine::Collider&)) {
  Vec2 centre{body.front() + (near + far) / 2, body.feet.y + (bottom + top) / 2};
  Physics::OverlapBoxAll(centre, {far - near, top - bottom}, 0, hero.MonsterMask, overlaps_);
  for (engine::Collider* collider : overlaps_) {
    if (counts(*collider)) return true;
  }
  return false;
}

bool Lookout::OnlyTrapBed(const PlayerController& hero, const Body& body, float near, float far,
                          float head) {
  float bottom = kMonsterFromFeet;
  float top = head + kMonsterAboveHead;
  Vec2 centre{body.front() + (near + far) / 2, body.feet.y + (bottom + top) / 2};
  Physics::OverlapBoxAll(centre, {far - near, top - bottom}, 0, hero.MonsterMask, overlaps_);
  bool trap = false;
  for (engine::Collider* collider : overlaps_) {
    if (!IsDangerous(*collider)) continue;
    bool lying = collider->bounds().max().y <= body.feet.y + kProbeLift;
    if (!TrapTouch::IsTrap(*collider) || !lying) return false;
    trap = true;
  }
  return trap;
}

bool Lookout::IsDangerous(engine::Collider& collider) {
  // Fire, bars and bullets have no monster behind them: always in the way. A killed monster's
  // collider is off, so it is never found; a resting shell cannot hurt.
  auto* monster = collider.gameObject().GetComponentInParent<MonsterBase>();
  return !monster || monster->CanAttack;
}

bool Lookout::IsHurtingMonster(engine::Collider& collider) {
  if (collider.gameObject().GetComponentInParent<BossBase>()) return true;
  auto* monster = collider.gameObject().GetComponentInParent<MonsterBase>();
  return monster && monster->CanAttack;
}

bool Lookout::IsDangerousBullet(engine::Collider& collider) {
  // Flying at the hero, or waiting for him: either way it will be in his path.
  auto* bullet = collider.gameObject().GetComponentInParent<GunBullet>();
  return bullet && bullet->Direct.x <= 0 && IsDangerous(collider);
}

bool Lookout::IsDangerousNonBullet(engine::Collider& collider) {
  return !collider.gameObject().GetComponentInParent<GunBullet>() && IsDangerous(collider);
}

bool Lookout::IsStompable(engine::Collider& collider) {
  if (collider.gameObject().CompareTag(Tags::kGunBullet)) return true;
  // A skeleton's head is safe to land on: a stomp counts or the hero simply stands there.
  if (collider.gameObject().GetComponentInParent<BossBase>()) return true;
  auto* monster = collider.gameObject().GetComponentInParent<MonsterBase>();
  // The frog hurts the hero who lands on it and the plant's jaws take him; fire, bars and the
  // boss (whose touch always hurts) are no better.
  return monster && !dynamic_cast<Monster3*>(monster) && !dynamic_cast<Monster4Detect*>(monster);
}

float Lookout::WalkIn(engine::Collider& collider, float seconds) {
  if (auto* boss = collider.gameObject().GetComponentInParent<BossBase>()) {
    if (!boss->Active) return 0;
    return (boss->_isMoveLeft ? -1.0f : 1.0f) * static_cast<float>(boss->MoveSpeed) * seconds;
  }
  auto* monster = collider.gameObject().GetComponentInParent<MonsterBase>();
  if (!monster || !monster->IsLive) return 0;
  // A monster still asleep wakes up as the hero comes near and walks off to the left.
  bool left = monster->IsMoveLeft || !monster->IsActive;
  return (left ? -monster->Speed : monster->Speed) * seconds;
}

}  // namespace bot
