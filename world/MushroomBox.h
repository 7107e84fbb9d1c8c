#pragma once

#include "world/BasicBox.h"

/// A question block holding a power-up: the fire item when the hero is big at the strike, the
/// growth mushroom when he is small. It releases its content even while another block bumps.
class MushroomBox : public BasicBox {
 public:
  void PlayerHitBox() override;
};
