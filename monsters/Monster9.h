#pragma once

#include <vector>

#include "engine/core/SceneInstance.h"
#include "engine/core/Vector.h"
#include "monsters/MonsterBase.h"

namespace engine {
class GameObject;
}

/// The flying spawner: one object in the scene, not pooled. In a level that holds its marker
/// it rides along with the camera at the level's mid-height, drifting 5 units either way, and
/// every 5 seconds drops a walker (two in three) or a shell walker (one in three), while fewer
/// than three of its drops are alive within 8 units of the hero. Either kill drops it out of
/// the air and ends the drops.
class Monster9 : public MonsterBase, public engine::SceneInstance<Monster9> {
 public:
  /// The current level holds the spawner's marker.
  static inline bool Active = false;

  /// Seconds before the first drop, and between drops.
  static constexpr float kSpawnEvery = 5.0f;
  /// Drops farther than this from the hero (units) no longer count.
  static constexpr float kCountRange = 8.0f;
  /// Most drops that count at once.
  static constexpr size_t kMostDrops = 3;

  Monster9();

  /// The carrier that follows the camera; the flyer is its child (set on the scene object).
  engine::Transform* SpaceTransform = nullptr;
  /// The drops that still count.
  std::vector<engine::GameObject*> Monsters;
  bool _moveLeft = false;
  bool _active = false;
  bool _live = false;
  /// Drift step, units per frame (not per second).
  engine::Vec3 _speed{0.01f, 0, 0};
  /// Where the carrier is put each frame.
  engine::Vec3 _spacePosition{};
  /// Drift half-range, units.
  float _length = 5;
  float _countTime = 0;
  float _maxTime = 5;
  /// The flyer's local position when created, restored by each `ActiveMonster`.
  engine::Vec2 _startPosition{};

  /// Registers, measures, and hides itself until a level asks for it.
  void Awake() override;
  void OnDestroy() override;
  /// The base reset, then it floats.
  void OnEnable() override;
  /// Stops the drops (a pending removal does not concern it).
  void OnDisable() override;
  void Update() override;

  /// Puts the spawner into play for the level just built.
  void ActiveMonster();
  /// Takes it out of play.
  void DeactiveMonster();
  /// One drop attempt.
  void SpawnEnemy();
  /// Falls out of the air without score; no more drops.
  void KillMonsterMode1() override;
  /// The base knock-off kill, then it falls; no more drops.
  void KillMonsterMode2() override;

 private:
  void Fall();
  /// Drops that are gone or far from the hero stop counting.
  void ForgetLostDrops();
};
