#pragma once

#include "world/BasicBox.h"

/// A brick- or question-looking block holding a power-up (the fire item for a big hero, the
/// growth mushroom for a small one). Ignores strikes while a block sits right under it.
class MushroomHiddenBox : public BasicBox {
 public:
  void PlayerHitBox() override;
};
