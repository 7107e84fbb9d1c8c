#include "tools/bot/PlatformClock.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "platforms/platform_base.h"
#include "platforms/platform_vertical.h"
#include "platforms/platform_zigzag.h"
#include "player/HeroMovement.h"
#include "player/PlayerController.h"

using engine::Vec2;
using engine::Vec3;

namespace bot {

namespace {
// Feet this far under a top in the frame before still come down on it: Box2D rests a body a
// skin (0.01 to 0.02) above what it stands on.
constexpr float kTopSkin = 0.03f;
// The feet must overlap the top by this much to stand on it rather than slip past its corner.
constexpr float kFootHold = 0.03f;
// Room for the platforms crowding one part of a level, so that looking never grows the lists.
constexpr size_t kPlankRoom = 16;

float Along(Vec2 point, int axis) {
  return axis == 0 ? point.x : point.y;
}
}  // namespace

PlatformClock::PlatformClock() {
  planks_.reserve(kPlankRoom);
  tops_.reserve(kPlankRoom * (kHorizonFrames + 1));
  overlaps_.reserve(32);
}

bool PlatformClock::Moves(const engine::Collider& collider) {
  const engine::GameObject& object = collider.gameObject();
  return !collider.isTrigger() &&
         (object.GetComponent<platform_base>() || object.GetComponent<platform_zigzag>());
}

void PlatformClock::Look(Vec2 around, float reach, unsigned groundMask) {
  planks_.clear();
  tops_.clear();
  engine::Physics::OverlapBoxAll(around, {2 * reach, 2 * reach}, 0, groundMask, overlaps_);
  for (engine::Collider* collider : overlaps_) {
    if (!Moves(*collider) || planks_.size() == planks_.capacity()) continue;
    engine::Bounds bounds = collider->bounds();
    Vec2 at = collider->transform().position().xy();
    Vec2 topOffset{bounds.center.x - at.x, bounds.max().y - at.y};
    planks_.push_back({collider, bounds.size.x / 2, bounds.size.y, tops_.size()});
    if (collider->gameObject().GetComponent<platform_zigzag>()) {
      FollowZigzag(*collider, topOffset);
    } else {
      FollowShuttle(*collider, topOffset);
    }
  }
}

void PlatformClock::FollowShuttle(const engine::Collider& collider, Vec2 topOffset) {
  // As platform_base moves it: towards its end point by a step a frame, in its parent's space,
  // turning once it reached (or passed) the end it was heading for.
  const auto& shuttle = *collider.gameObject().GetComponent<platform_base>();
  const engine::Transform& moved = *shuttle.PlatformTransform;
  int axis = collider.gameObject().GetComponent<platform_vertical>() ? 1 : 0;
  Vec2 toWorld = moved.position().xy() - moved.localPosition().xy();
  Vec3 local = moved.localPosition();
  bool towardsFirst = shuttle.IsMovingLeft;
  float step = static_cast<float>(shuttle.MoveSpeed) * HeroMovement::kFrameSeconds;
  tops_.push_back(local.xy() + toWorld + topOffset);
  for (int frame = 1; frame <= kHorizonFrames; ++frame) {
    Vec2 target = towardsFirst ? shuttle.Point1 : shuttle.Point2;
    local = MoveTowards(local, {target, local.z}, step);
    float at = Along(local.xy(), axis);
    if (towardsFirst && at <= Along(shuttle.Point1, axis)) {
      towardsFirst = false;
    } else if (!towardsFirst && at >= Along(shuttle.Point2, axis)) {
      towardsFirst = true;
    }
    tops_.push_back(local.xy() + toWorld + topOffset);
  }
}

void PlatformClock::FollowZigzag(const engine::Collider& collider, Vec2 topOffset) {
  // As platform_zigzag moves it: towards its corner by a step a frame in world space, then on
  // to the next corner, back down the list from the last one.
  const auto& zigzag = *collider.gameObject().GetComponent<platform_zigzag>();
  Vec3 here = zigzag.PlatformTransform->position();
  here.z = 0;
  int index = zigzag.MoveIndex;
  bool forwards = zigzag.Sign;
  int corners = static_cast<int>(zigzag.ListPoint.size());
  float step = static_cast<float>(zigzag.MoveSpeed) * HeroMovement::kFrameSeconds;
  tops_.push_back(here.xy() + topOffset);
  for (int frame = 1; frame <= kHorizonFrames; ++frame) {
    if (index >= 0 && index < corners) {
      Vec3 corner = zigzag.ListPoint[static_cast<size_t>(index)];
      here = MoveTowards(here, corner, step);
      if (here == corner) {
        index += forwards ? 1 : -1;
        if (forwards && index >= zigzag.Leng - 1) forwards = false;
        if (!forwards && index <= 0) forwards = true;
      }
    }
    tops_.push_back(here.xy() + topOffset);
  }
}

Vec2 PlatformClock::TopAt(int plank, int frame) const {
  int clamped = frame < 0 ? 0 : (frame > kHorizonFrames ? kHorizonFrames : frame);
  return tops_[planks_[static_cast<size_t>(plank)].first + static_cast<size_t>(clamped)];
}

float PlatformClock::HalfWidth(int plank) const {
  return planks_[static_cast<size_t>(plank)].halfWidth;
}

engine::Collider* PlatformClock::collider(int plank) const {
  return planks_[static_cast<size_t>(plank)].collider;
}

int PlatformClock::LandingOn(Vec2 from, Vec2 to, float halfWidth, int frame) const {
  for (int plank = 0; plank < count(); ++plank) {
    Vec2 before = TopAt(plank, frame - 1);
    Vec2 after = TopAt(plank, frame);
    if (from.y < before.y - kTopSkin || to.y > after.y) continue;
    if (std::fabs(to.x - after.x) <= HalfWidth(plank) + halfWidth - kFootHold) return plank;
  }
  return -1;
}

bool PlatformClock::Blocks(Vec2 feet, Vec2 size, int frame) const {
  for (int plank = 0; plank < count(); ++plank) {
    Vec2 top = TopAt(plank, frame);
    float height = planks_[static_cast<size_t>(plank)].height;
    bool across = std::fabs(feet.x - top.x) < HalfWidth(plank) + size.x / 2 - kFootHold;
    bool level = feet.y < top.y - kTopSkin && feet.y + size.y > top.y - height + kTopSkin;
    if (across && level) return true;
  }
  return false;
}

int PlatformClock::Carrying(const PlayerController& hero) const {
  const engine::Transform* parent = hero.PlayerTransform ? hero.PlayerTransform->parent() : nullptr;
  if (!parent) return -1;
  for (int plank = 0; plank < count(); ++plank) {
    if (&collider(plank)->transform() == parent) return plank;
  }
  return -1;
}

}  // namespace bot
