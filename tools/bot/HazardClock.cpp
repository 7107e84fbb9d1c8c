/*
 * Tells whether a body will touch a turning fire bar by rotating a snapshot of its links forward
 * in time. `Look` replaces that snapshot, and `Hits` and `PathHits` only read it. Their times
 * count from the last `Look`, so an old snapshot gives wrong angles, and an empty one never hits.
 */
#include "tools/bot/HazardClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "world/FireRotate.h"

namespace bot {

namespace {
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Room kept between the body and a link: the link's own radius and the few frames a guess may
// be off by.
constexpr float kMargin = 0.12f;
}  // namespace

HazardClock::HazardClock() {
  links_.reserve(64);
  overlaps_.reserve(64);
}

void HazardClock::Look(engine::Vec2 around, float reach, unsigned mask) {
  links_.clear();
  // The box takes full side lengths, so a `reach` of 3 asks for 6 by 6.
  engine::Physics::OverlapBoxAll(around, {2 * reach, 2 * reach}, 0, mask, overlaps_);
  for (engine::Collider* collider : overlaps_) {
    auto* bar = collider->gameObject().GetComponentInParent<FireRotate>();
    auto* circle = dynamic_cast<engine::CircleCollider*>(collider);
    // `Hits` treats a link as a circle about a pivot, so anything else is left out.
    if (!bar || !bar->FireRotateTransform || !circle) continue;
    engine::Vec2 pivot = bar->FireRotateTransform->position().xy();
    engine::Vec2 offset = collider->transform().position().xy() - pivot;
    // The rate is negated because `Hits` adds it to a counter-clockwise angle: a `Speed` of 90
    // takes a link from 90 degrees to 0 in one second.
    links_.push_back({pivot, offset.Length(), std::atan2(offset.y, offset.x) / kDegreesToRadians,
                      -bar->Speed, circle->radius()});
  }
}

bool HazardClock::Hits(engine::Vec2 feet, engine::Vec2 size, float seconds) const {
  float left = feet.x - size.x / 2 - kMargin;
  float right = feet.x + size.x / 2 + kMargin;
  float bottom = feet.y - kMargin;
  float top = feet.y + size.y + kMargin;
  for (const Link& link : links_) {
    float angle = (link.angle + link.turn * seconds) * kDegreesToRadians;
    engine::Vec2 at{link.pivot.x + link.radius * std::cos(angle),
                    link.pivot.y + link.radius * std::sin(angle)};
    // A centre inside the box clamps to itself, giving distance zero and so a hit.
    float nearX = std::clamp(at.x, left, right);
    float nearY = std::clamp(at.y, bottom, top);
    float dx = at.x - nearX;
    float dy = at.y - nearY;
    if (dx * dx + dy * dy <= link.size * link.size) return true;
  }
  return false;
}

bool HazardClock::PathHits(const std::vector<engine::Vec2>& path, engine::Vec2 size) const {
  for (size_t frame = 0; frame < path.size(); ++frame) {
    // Index 0 is already one frame ahead, so `path[59]` is tested at one second.
    if (Hits(path[frame], size, static_cast<float>(frame + 1) * kFrameSeconds)) return true;
  }
  return false;
}

}  // namespace bot
