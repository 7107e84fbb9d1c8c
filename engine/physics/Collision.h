#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider;
class Rigidbody;

/// What OnCollisionEnter receives: one solid contact that began in the last physics step, seen
/// from the receiving side.
struct Collision {
  static constexpr int kMaxContacts = 2;

  /// The other side's collider.
  Collider* collider = nullptr;
  /// The receiving side's own collider.
  Collider* ownCollider = nullptr;
  /// The other side's rigid body; null when the other collider is static.
  Rigidbody* rigidbody = nullptr;
  /// The middle of the contact points, in world units.
  Vec2 point{};
  /// Unit normal of the contact, pointing from the other collider toward the receiving one
  /// (for a body landing on the ground: up).
  Vec2 normal{};
  /// The other side's velocity minus the receiver's at the contact point just before the
  /// solver ran, in world units per second.
  Vec2 relativeVelocity{};
  /// The contact points (world units), 1 or 2 of them.
  Vec2 contacts[kMaxContacts]{};
  int contactCount = 0;
};

}  // namespace engine
