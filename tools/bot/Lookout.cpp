#include "tools/bot/Lookout.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"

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
// Floor further down than this counts as a pit: a little more than a held jump's height (2.45
// units), so drops the hero could not climb back up are jumped, lower steps are walked down.
constexpr float kPitDepth = 2.6f;
// Floor this close under the feet is stood on: the hero's own ground test reaches 0.1.
constexpr float kStandingDepth = 0.1f;
// The standing test is this much narrower than the body on each side, so that a wall touching
// the body's side is not taken for floor (Box2D keeps a skin of 0.01 around shapes).
constexpr float kStandingInset = 0.03f;
// A fall lands on floor within this depth; deeper is the bottom of the world.
constexpr float kLandingDepth = 8.0f;
// How far past the front the landing must still have floor to keep running.
constexpr float kRunway = 0.3f;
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
// Coming down, a monster on the landing floor this far in front of the body is where the hero
// would land beside it (a standing hero touching a monster is hurt): the second half of a
// jump covers about 1 unit at full speed.
constexpr float kLandingDangerFar = 1.2f;
// Monsters standing on the landing floor reach up to about this height over it.
constexpr float kLandingDangerHeight = 0.6f;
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
  sight.wallAhead = WallAhead(hero, body);
  float ahead = FloorDepth(hero, {body.front() + kPitProbeReach, body.feet.y}, kLandingDepth);
  float behind = FloorDepth(hero, {body.back() - kPitProbeReach, body.feet.y}, kLandingDepth);
  float below = FloorDepth(hero, body.feet, kLandingDepth);
  float beyond = FloorDepth(hero, {body.front() + kRunway, body.feet.y}, kLandingDepth);
  sight.pitAhead = ahead > kPitDepth;
  sight.pitBehind = behind > kPitDepth;
  sight.floorBelow = below <= kLandingDepth;
  sight.standing = hero._isGrounded && Standing(hero, body);
  sight.runwayEnds = beyond > below + kPitDepth;
  float head = body.size.y;
  sight.monsterAhead =
      DangerIn(hero, body, kMonsterNear, kMonsterFar, kMonsterFromFeet, head + kMonsterAboveHead);
  sight.landingDanger = sight.floorBelow && DangerIn(hero, body, 0, kLandingDangerFar, -below,
                                                     -below + kLandingDangerHeight);
  sight.fireTarget = DangerIn(hero, body, kMonsterNear, kFireFar, kFireFromFeet, head);
  return sight;
}

bool Lookout::WallAhead(const PlayerController& hero, const Body& body) {
  float height = body.size.y - kWallCastFromFeet;
  Vec2 centre{body.feet.x, body.feet.y + kWallCastFromFeet + height / 2};
  // The cast starts inside the body, so it reaches half the width plus the look-ahead.
  Physics::BoxCastAll(centre, {0.01f, height}, 0, {1, 0}, body.size.x / 2 + kWallReach,
                      hero.GroundMask, hits_);
  return FirstSolid(hits_) != nullptr;
}

bool Lookout::Standing(const PlayerController& hero, const Body& body) {
  Vec2 start{body.feet.x, body.feet.y + kProbeLift};
  Physics::BoxCastAll(start, {body.size.x - 2 * kStandingInset, 0.01f}, 0, {0, -1},
                      kStandingDepth + kProbeLift, hero.GroundMask, hits_);
  return FirstSolid(hits_) != nullptr;
}

float Lookout::FloorDepth(const PlayerController& hero, Vec2 from, float depth) {
  Physics::RaycastAll({from.x, from.y + kProbeLift}, {0, -1}, depth + kProbeLift, hero.GroundMask,
                      hits_);
  const engine::RaycastHit* floor = FirstSolid(hits_);
  return floor ? floor->distance - kProbeLift : Physics::kInfinity;
}

bool Lookout::DangerIn(const PlayerController& hero, const Body& body, float near, float far,
                       float bottom, float top) {
  Vec2 centre{body.front() + (near + far) / 2, body.feet.y + (bottom + top) / 2};
  Physics::OverlapBoxAll(centre, {far - near, top - bottom}, 0, hero.MonsterMask, overlaps_);
  for (engine::Collider* collider : overlaps_) {
    if (IsDangerous(*collider)) return true;
  }
  return false;
}

const engine::RaycastHit* Lookout::FirstSolid(const std::vector<engine::RaycastHit>& hits) const {
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider->isTrigger()) return &hit;
  }
  return nullptr;
}

bool Lookout::IsDangerous(engine::Collider& collider) {
  // Fire, bars and bullets have no monster behind them: always in the way. A killed monster's
  // collider is off, so it is never found; a resting shell cannot hurt.
  auto* monster = collider.gameObject().GetComponentInParent<MonsterBase>();
  return !monster || monster->CanAttack;
}

}  // namespace bot
