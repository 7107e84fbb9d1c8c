#pragma once

#include <string>

#include "engine/core/SceneInstance.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "monsters/MonsterBase.h"

/// The boss of Classic and Troll levels: one object in the scene, woken by the monster layer's
/// boss marker. While the hero is within 10 units it hops without pause, paces, turns to face
/// him, and every 3 seconds shoots one straight fireball or a fan of three lobbed bombs; from
/// 10 units away it freezes, shots included. Two knock-off hits end it for 3000 points.
class BossScripts : public MonsterBase, public engine::SceneInstance<BossScripts> {
 public:
  /// The boss acts only while the hero is closer than this, units.
  static constexpr float kReach = 10.0f;
  /// Seconds from waking to the first attack, and between attacks.
  static constexpr float kFirstAttack = 0.01f;
  static constexpr float kAttackEvery = 3.0f;
  /// Shots leave from this far above the boss's origin, units.
  static constexpr float kMuzzleHeight = 0.5f;
  /// Seconds between the three lobbed shots.
  static constexpr float kBombGap = 0.1f;
  /// Length of the ground ray under its feet, and reach of its wall probe, units.
  static constexpr float kGroundRay = 0.01f;
  static constexpr float kWallReach = 0.28f;
  /// Points for the win.
  static constexpr int kBossScore = 3000;

  BossScripts();

  /// The boss's sprite: its flip is its facing and aims its shots (set on the scene object).
  engine::SpriteRenderer* Render = nullptr;
  /// Template names of the straight and the lobbed shot (set on the scene object).
  std::string Bullet1;
  std::string Bullet2;
  /// +1 while rising, −1 while falling.
  int Sign = 1;
  /// Jump strength: the clock a hop starts from.
  int MaxTime = 3;
  /// Pacing speed, units per second.
  float MoveSpeed = 1;
  /// This frame's vertical step.
  engine::Vec3 _bossPosition{};
  /// The sprite is flipped: the hero was last seen on the boss's left.
  bool _isFacingRight = false;
  float TimeToMove = 0;
  float _countTime = 0;
  float _countTimeMove = 0;
  engine::Vec3 _direct{};
  /// Hits left.
  int Mau = 2;
  float _acceleration = 10;
  /// The hop clock: the boss rises at `_time`² units per second while it runs down to 0, then
  /// falls ever faster.
  float _time = 0;

  /// Registers and hides itself until a level asks for it.
  void Awake() override;
  void OnDestroy() override;
  /// Two hits to go.
  void OnEnable() override;
  /// Stops the attacks.
  void OnDisable() override;
  void Update() override;
  /// The zones do not concern the boss.
  void OnTriggerEnter(engine::Collider& other) override;

  /// Wakes the boss for a new fight.
  void Init();
  /// One attack decision (the repeating call).
  void Attack();
  /// One straight shot the way the boss faces.
  void Attack1();
  /// Starts the three lobbed shots.
  void Attack2();
  engine::Sequence InitBullet2s();
  /// One lobbed shot.
  void InitBullet2();
  /// Stops the attacks and the shots in progress.
  void MonsterDie();
  /// A hit: the second one ends the boss with 3000 points.
  void KillMonsterMode2() override;

 private:
  bool HeroWithinReach() const;
  void Hop();
  void FaceHero();
  void LandIfOnGround();
  /// Paces along x, turning at walls (the facing stays on the hero).
  void MoveMonster();
  engine::Vec3 Muzzle() const;
};
