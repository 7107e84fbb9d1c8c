#pragma once

#include "world/Mushroom.h"

/// The extra-life mushroom: one more life, announced with "1UP" over the hero.
class MushroomLive : public Mushroom {
 public:
  void PlayerHitMushRoom() override;
};
