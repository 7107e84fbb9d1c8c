#pragma once

#include "world/Mushroom.h"

/// The fire item: makes a small hero big; gives a big hero the fireballs.
class FireItem : public Mushroom {
 public:
  void PlayerHitMushRoom() override;
};
