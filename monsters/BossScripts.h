#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

/// The classic boss: one scene object, moved into place by the monster layer. This first
/// version places and activates it; the fight comes with the bosses' own work.
class BossScripts : public engine::Component {
 public:
  static inline BossScripts* Instance = nullptr;
  /// The moving part that is put at the boss's cell.
  engine::Transform* TransformMonster = nullptr;

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  /// Readies the boss for a new fight.
  void Init();
};
