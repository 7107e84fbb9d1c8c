#pragma once

#include "monsters/MonsterMove1.h"

/// The plain walker ("worm"): a stomp flattens it.
class Monster1 : public MonsterMove1 {
 public:
  /// Height left after a stomp, as a share of the full height.
  static constexpr float kFlatScale = 0.3f;

  void Start() override;
  /// Plays "Die" and flattens the monster, then the base stomp kill.
  void KillMonsterMode1() override;
};
