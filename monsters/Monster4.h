#pragma once

#include "engine/core/Vector.h"
#include "monsters/MonsterBase.h"

/// The rising cactus plant. While awake it rises out of the ground every 5 seconds (1 s up,
/// 1 s shown, 1 s down), but never while the hero stands inside its trigger: it waits, and
/// rises at once when he steps out if its time has come. It is hit through its rising part's
/// `Monster4Detect`.
class Monster4 : public MonsterBase {
 public:
  /// Seconds between the starts of two attacks.
  static constexpr float kAttackEvery = 5.0f;
  /// The attack clock at activation: the first attack comes 3 s after waking.
  static constexpr float kClockAtActivation = 2.0f;
  /// How far the rising part sinks below its risen place, units.
  static constexpr float kHiddenDepth = 1.0f;
  /// Seconds of rising, of standing risen, and of sinking.
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kShownSeconds = 1.0f;
  static constexpr float kSinkSeconds = 1.0f;

  /// The hero is inside the plant's trigger.
  bool IsNearPlayer = false;
  /// The part that rises and sinks (set on the template).
  engine::Transform* AttackTransform = nullptr;
  /// Risen local position of `AttackTransform`.
  engine::Vec2 _normalPosition{};
  /// Seconds since the last attack.
  float _countTime = 0;
  bool _isFirst = false;

  /// Records the risen place and hides the rising part.
  void Start() override;
  /// Its own reset only: hidden, asleep, alive, its tweens stopped.
  void OnEnable() override;
  void Update() override;
  /// The hero coming near holds the plant down; then the zones as for every monster.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// One cycle: rise, stay, sink.
  void Attack();
  void Hide();
  void Sink();
};
