#pragma once

#include "engine/core/Component.h"

/// The flying spawner: one scene object, switched on by a marker in the monster layer. This
/// first version keeps the switch; its flight and drops come with the monsters' own work.
class Monster9 : public engine::Component {
 public:
  static inline Monster9* Instance = nullptr;
  /// The level being built uses the spawner.
  static inline bool Active = false;

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  /// Puts the spawner into play for the level just built.
  void ActiveMonster() { gameObject().SetActive(true); }
};
