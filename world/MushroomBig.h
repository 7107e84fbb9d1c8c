#pragma once

#include "world/Mushroom.h"

/// The growth mushroom: makes the hero big.
class MushroomBig : public Mushroom {
 public:
  void PlayerHitMushRoom() override;
};
