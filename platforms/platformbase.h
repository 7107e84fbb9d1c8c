#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "platforms/HeroSweep.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

/// Carries the hero: while the hero's body is inside the platform's trigger, the hero's root
/// transform is a child of the platform, so he travels with it. A platform moving the hero into
/// a wall leaves him against the wall; one lifting him into a ceiling stops short of it. One
/// that moves into him from outside shoves him along or lets him slip out past its edge, and
/// stops short of him where he has nowhere to go.
class platformbase : public engine::Component {
 public:
  /// Attaches the hero and stops his run when he is not being steered.
  void OnTriggerEnter(engine::Collider& other) override;
  /// Lets the hero go (keeping his world position) when he leaves this platform.
  void OnTriggerExit(engine::Collider& other) override;
  /// A platform that leaves the level never takes the hero with it.
  void OnDisable() override;

  /// True when `other` is the hero's active body collider.
  static bool IsHero(const engine::Collider& other);
  /// True while the hero rides this platform.
  bool IsCarryingHero() const;

 protected:
  void AttachHero();
  void DetachHero();
  /// Moves `moved` to `position` (world space when `world`, else local) with the rider. False
  /// when the move would press the hero into solid ground (a rider into a ceiling, anyone else
  /// into whatever is behind him): the platform then stays where it was.
  bool MoveCarrying(engine::Transform& moved, engine::Vec3 position, bool world);

 private:
  /// The rider has moved with the platform by `travel`; a wall in his way holds him back.
  /// False when a ceiling is in his way.
  bool CarryRider(engine::Vec2 travel);

  HeroSweep sweep_;
};

/// `from` moved straight towards `to` by at most `maxStep`; exactly `to` when closer.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep);
