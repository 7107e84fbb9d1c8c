#pragma once

#include <functional>

namespace engine {
class Collider;
class Component;
class GameObject;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The steps the power-ups (mushrooms, fire item, star) share: rising out of the block that
/// released them, coming alive on top of it, and shrinking away when collected.
namespace PowerUpMotion {

/// The parts of a power-up the steps act on; any may be null (that step is skipped).
struct Parts {
  engine::SpriteRenderer* render = nullptr;
  engine::Collider* collider = nullptr;
  engine::Rigidbody* rigid = nullptr;
  /// The movement component (ItemMove or ItemMove2); null for an item that stays put.
  engine::Component* mover = nullptr;
};

/// From the struck block's centre: full size, no movement, a little up, behind the block, no
/// collider, no gravity, then one tile up in 0.3 s; `onRisen` runs at the top.
void Rise(engine::Transform& item, const Parts& parts, std::function<void()> onRisen);
/// At the top of the rise: movement, drawn in front, collider, gravity.
void ComeAlive(const Parts& parts);
/// Collected: no movement, the glow on the hero, no gravity, no collider, shrink to nothing
/// in 0.1 s, then back to the pool.
void Collect(engine::Transform& item, const Parts& parts);
/// Drops the rise or shrink of a recycled item, so a stale tween never acts on its next use.
void Stop(engine::Transform& item);

}  // namespace PowerUpMotion
