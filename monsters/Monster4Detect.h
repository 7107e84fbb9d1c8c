#pragma once

#include "monsters/MonsterBase.h"

class Monster4;

/// The hit-box on the plant's rising part: whatever knocks it off (a fireball, a struck block,
/// a star-powered hero, a spinning shell) removes the whole plant, without score or sound.
class Monster4Detect : public MonsterBase {
 public:
  /// The plant this hit-box belongs to (set on the template).
  Monster4* Monster = nullptr;

  /// Nothing: the plant resets its parts itself.
  void OnEnable() override;
  /// The kill puff at the hit-box, and the plant goes back to the pool. Every call does it.
  void KillMonsterMode2() override;
};
