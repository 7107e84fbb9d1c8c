#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class SpriteAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The boss of Modern levels (the skeletons): once the activation zone reaches it, it paces
/// and turns at walls. The hero must stomp it `Hp` times, each stomp followed by one second in
/// which stomps do not count; touching it from the side always hurts him (his own contact
/// check). Its death plays "Die" and, 3 seconds later, completes the level.
class BossBase : public engine::Component {
 public:
  /// Seconds in which a stomp does not count after one that did.
  static constexpr float kInvulnerableSeconds = 1.0f;
  /// Seconds from the death to the level-complete screen.
  static constexpr float kWinDelaySeconds = 3.0f;

  BossBase();

  /// Plays "Move", "Hit" and "Die" (set on the template).
  engine::SpriteAnimator* BossAnimator = nullptr;
  /// The transform that moves (set on the template).
  engine::Transform* BossTransform = nullptr;
  /// Its sprite: flipped while it walks right (set on the template).
  engine::SpriteRenderer* Render = nullptr;
  /// Its body (set on the template).
  engine::Collider* BossCollider = nullptr;
  /// Stomps needed.
  int Hp = 5;
  /// Pacing speed, units per second (set on the template).
  int MoveSpeed = 0;
  /// A stomp counts now.
  bool CanBeAttack = true;
  /// Stomps left.
  int _hp = 0;
  bool _isMoveLeft = true;
  /// The last wall test.
  engine::RaycastHit _hit;
  /// Half the body's width plus 0.01, units.
  float _radius = 0;
  /// Woken by the activation zone.
  bool Active = false;

  virtual void InitBox() {}
  /// Back to a fresh fight: walking left, every stomp to go, body on, gravity 1.
  void OnEnable() override;
  void Update() override;
  /// "Active" wakes it.
  void OnTriggerEnter(engine::Collider& other) override;

  /// A stomp: false (no bounce) while stomps do not count.
  bool AttackBoss();
  /// Stomps count again after a second.
  engine::Sequence ReactiveCanBeAttack();
  /// Completes the level 3 seconds after the death.
  engine::Sequence ShowWin();

 private:
  void Die();
};
