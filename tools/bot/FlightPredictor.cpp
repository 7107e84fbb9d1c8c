#include "tools/bot/FlightPredictor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "player/HeroMovement.h"
#include "player/PlayerController.h"
#include "tools/bot/SolidHits.h"
#include "world/BasicBox.h"

using engine::Physics;
using engine::Vec2;

namespace bot {

// The hero's own numbers: frame, gravity, jump, boost, side test and coasting.
using namespace HeroMovement;

namespace {
// The floor and head tests are a little narrower than the body, so that a wall at the side is
// neither floor nor ceiling.
constexpr float kInset = 0.03f;
// The floor test starts a hair above the feet, so that it finds a floor they just reached.
constexpr float kProbeLift = 0.05f;
// A flight longer than this (3 s) or a fall deeper than this never lands on anything.
constexpr int kHorizonFrames = 180;
constexpr float kFallDepth = 8.0f;
}  // namespace

FlightPredictor::FlightPredictor(const PlatformClock& platforms) : platforms_(platforms) {
  hits_.reserve(32);
  path_.reserve(kHorizonFrames);
}

FlightPredictor::Landing FlightPredictor::Predict(const PlayerController& hero, Steering steering,
                                                  bool holdingJump, Foresight foresight) {
  State state{hero.ColliderTransform->position().xy(),
              {hero._curSpeed, hero.PlayerRigid->velocity().y},
              hero.PlayerRigid->gravityScale(),
              holdingJump && hero._canJumpHigher
                  ? std::max(0.0f, kJumpBoostTime - hero._timeForJumpHigher)
                  : 0.0f,
              hero._isJumping};
  return Fly(hero, state, steering, foresight, 0);
}

FlightPredictor::Landing FlightPredictor::PredictJump(const PlayerController& hero,
                                                      Steering steering, Foresight foresight) {
  return PredictJumpFrom(hero, hero.ColliderTransform->position().xy(), hero._curSpeed, steering,
                         foresight, 0);
}

FlightPredictor::Landing FlightPredictor::PredictJumpFrom(const PlayerController& hero, Vec2 feet,
                                                          float speed, Steering steering,
                                                          Foresight foresight, int delayFrames) {
  State state{feet, {speed, kJumpSpeed}, kGravityGrounded, kJumpBoostTime, true};
  return Fly(hero, state, steering, foresight, delayFrames);
}

FlightPredictor::Landing FlightPredictor::Fly(const PlayerController& hero, State state,
                                              Steering steering, Foresight foresight,
                                              int delayFrames) {
  foresight_ = foresight;
  float startY = state.feet.y;
  Landing landing;
  path_.clear();
  for (int frame = 1; frame <= kHorizonFrames; ++frame) {
    if (state.jumping && state.velocity.y <= 0) state.gravityScale = kGravityFalling;
    // As in the game's frame: the physics moves the hero up or down, then he runs.
    int plank = -1;
    bool landed = StepUpOrDown(hero, state, frame + delayFrames, plank);
    state.feet.x += StepAcross(hero, state, steering);
    path_.push_back(state.feet);
    // With foresight, running into a platform where it will be (its side or its underside, as
    // when it comes down on him) ends the flight as badly as a pit.
    if (foresight_ == Foresight::Platforms && !landed &&
        platforms_.Blocks(state.feet, hero._boundsize, frame + delayFrames)) {
      break;
    }
    if (landed) {
      landing.onFloor = true;
      landing.feet = state.feet;
      landing.seconds = static_cast<float>(frame) * kFrameSeconds;
      landing.plank = plank;
      if (plank >= 0) {
        float fromMiddle = state.feet.x - platforms_.TopAt(plank, frame + delayFrames).x;
        landing.plankEdge = std::fabs(fromMiddle) > platforms_.HalfWidth(plank);
      }
      return landing;
    }
    if (state.feet.y < startY - kFallDepth) break;
  }
  landing.feet = state.feet;
  landing.seconds = kHorizonFrames * kFrameSeconds;
  return landing;
}

float FlightPredictor::StepAcross(const PlayerController& hero, State& state, Steering steering) {
  float target = steering == Steering::Right  ? hero._moveSpeed
                 : steering == Steering::Left ? -hero._moveSpeed
                                              : 0.0f;
  float& speed = state.velocity.x;
  speed += (target - speed) * std::min(1.0f, kFrameSeconds * hero._timeToLerp);
  if (steering == Steering::Coast && std::fabs(speed) < kCoastThreshold) speed = 0;
  float dx = speed * kFrameSeconds;
  if (dx == 0) return 0;
  Vec2 size = hero._boundsize;
  Vec2 centre{state.feet.x, state.feet.y + size.y / 2};
  // The hero's own side test: only the nearest thing counts, and a trigger there lets him pass.
  engine::RaycastHit hit =
      Physics::BoxCast(centre, {kSideCastWidth, size.y}, 0, {dx > 0 ? 1.0f : -1.0f, 0},
                       size.x * kSideReach + std::fabs(dx), hero.GroundMask);
  if (!hit || hit.collider->isTrigger()) return dx;
  speed = 0;
  return 0;
}

bool FlightPredictor::StepUpOrDown(const PlayerController& hero, State& state, int frame,
                                   int& plank) {
  if (state.boostLeft > 0) {
    state.velocity.y += kJumpBoost * kFrameSeconds;
    state.boostLeft -= kFrameSeconds;
  }
  state.velocity.y -= kWorldGravity * state.gravityScale * kFrameSeconds;
  float dy = state.velocity.y * kFrameSeconds;
  Vec2 size = hero._boundsize;
  if (dy > 0) {
    float room = HeadRoom(hero, state.feet, dy);
    if (room < dy) {
      // A bumped head ends the rise, and the hero's side test, touching the ceiling, stops him.
      dy = room;
      state.velocity = {0, 0};
      state.boostLeft = 0;
    }
    state.feet.y += dy;
    return false;
  }
  Physics::BoxCastAll({state.feet.x, state.feet.y + kProbeLift}, {size.x - 2 * kInset, 0.01f}, 0,
                      {0, -1}, -dy + kProbeLift, hero.GroundMask, hits_);
  if (const engine::RaycastHit* floor = FirstFloor()) {
    state.feet.y = floor->point.y;
    return true;
  }
  // Nothing there now: a moving platform may be there by then.
  Vec2 before = state.feet;
  state.feet.y += dy;
  if (foresight_ == Foresight::NowOnly) return false;
  plank = platforms_.LandingOn(before, state.feet, size.x / 2 - kInset, frame);
  if (plank < 0) return false;
  state.feet.y = platforms_.TopAt(plank, frame).y;
  return true;
}

const engine::RaycastHit* FlightPredictor::FirstFloor() const {
  for (const engine::RaycastHit& hit : hits_) {
    if (hit.collider->isTrigger()) continue;
    // With foresight a moving platform counts where it will be, not where it is now.
    if (foresight_ == Foresight::Platforms && PlatformClock::Moves(*hit.collider)) continue;
    return &hit;
  }
  return nullptr;
}

float FlightPredictor::HeadRoom(const PlayerController& hero, Vec2 feet, float rise) {
  Vec2 head{feet.x, feet.y + hero._boundsize.y};
  Vec2 size{hero._boundsize.x - 2 * kInset, 0.01f};
  float room = rise;
  Physics::BoxCastAll(head, size, 0, {0, 1}, rise, hero.GroundMask, hits_);
  if (const engine::RaycastHit* ceiling = FirstSolid(hits_)) room = ceiling->distance;
  // The head strikes blocks that are not spent yet, hidden ones (triggers until struck) too.
  Physics::BoxCastAll(head, size, 0, {0, 1}, room, hero.BoxMask, hits_);
  for (const engine::RaycastHit& hit : hits_) {
    auto* block = hit.collider->gameObject().GetComponent<BasicBox>();
    if (block && !block->IsActived) return std::min(room, hit.distance);
  }
  return room;
}

}  // namespace bot
