#pragma once

#include "monsters/BossBase.h"

/// The first skeleton boss: five stomps.
class Boss1 : public BossBase {
 public:
  Boss1() { Hp = 5; }
};
