#pragma once

#include "engine/core/Component.h"

/// The base of every monster. This first version carries the flags the templates set; the
/// walk, the wake-up and the two kills come with the monsters' own work.
class MonsterBase : public engine::Component {
 public:
  /// Side contact hurts the hero.
  bool CanAttack = true;
  /// A stomp does not bounce the hero.
  bool NotForceToPlayer = false;
  bool IsLive = true;
  float Speed = 1;
};
