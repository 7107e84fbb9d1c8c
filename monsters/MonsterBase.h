#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The base of every monster: its state, the wake-up by the activation zone (tag "Active"), the
/// removal in the death zone (tag "Bottom") and the two kills. The hero, his fireballs, struck
/// blocks and spinning shells call the kills; the monster never looks for the hero itself, it
/// only tells the hero's contact checks, through `CanAttack` and `NotForceToPlayer`, what a
/// contact means.
class MonsterBase : public engine::Component {
 public:
  /// Points every successful kill pays.
  static constexpr int MonsterScore = 30;

  MonsterBase();

  /// The transform that moves; the object's own one unless a kind says otherwise.
  engine::Transform* TransformMonster = nullptr;
  /// A stomp does not bounce the hero. Set per template, never by code.
  bool NotForceToPlayer = false;
  /// Alive; false once killed, which makes both kills do nothing.
  bool IsLive = true;
  /// Walking speed, units per second.
  float Speed = 2;
  /// Side contact hurts the hero.
  bool CanAttack = true;
  /// The last wall probe.
  engine::RaycastHit Hit;
  /// Awake: the activation zone has reached the monster.
  bool IsActive = false;
  /// The sprite currently faces right.
  bool IsFacingRight = false;
  /// Walking direction.
  bool IsMoveLeft = true;
  /// Half the body's width plus 0.01, units: the wall probe's reach and the stomp's ground test.
  float Radius = 0;
  /// Plays "Move" and "Die" (set on the template).
  engine::SpriteAnimator* MonsterAnimator = nullptr;
  /// The sprite whose flip is the monster's facing (set on the template).
  engine::SpriteRenderer* _render = nullptr;
  /// The body collider (set on the template).
  engine::Collider* _collider = nullptr;
  engine::Rigidbody* RigidMonster = nullptr;

  /// Creation: finds the moving parts and measures the body.
  void Awake() override;
  /// Activation, on every spawn: alive, asleep, facing and walking left, upright, gravity 2.
  void OnEnable() override;
  /// Deactivation: a pending removal no longer applies.
  void OnDisable() override;
  /// "Active" wakes the monster; "Bottom" returns it to the pool at once.
  void OnTriggerEnter(engine::Collider& other) override;

  /// The stomp kill: squashed in place and removed a second later when it stands on ground,
  /// knocked off when it is in the air.
  virtual void KillMonsterMode1();
  /// The knock-off kill: flung up and backwards, spinning, with no collider.
  virtual void KillMonsterMode2();
  /// Returns the monster's object to the pool.
  void RemoveMonster();

 protected:
  /// The creation steps, for kinds whose creation adds to them.
  void InitMonster();
  /// The activation steps, for kinds whose activation adds to them.
  void ResetMonster();
  /// The base trigger handling, for kinds whose trigger handler adds to it.
  void HandleZone(engine::Collider& other);
  /// 30 points and a floating "30" where the monster is.
  void PayScore();
  /// Returns the monster's object to the pool.
  void Recycle();
};
