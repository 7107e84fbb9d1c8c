#pragma once

#include "monsters/MonsterMove1.h"

/// The frog: a walker that cannot be stomped. Landing on it hurts an unprotected hero; only the
/// knock-off kill (fireball, struck block, star power) ends it.
class Monster3 : public MonsterMove1 {
 public:
  /// Reads its walking speed from the tunables.
  void Start() override;
  /// Hurts the hero unless he is star-powered or protected; the frog itself is unharmed.
  void KillMonsterMode1() override;
};
