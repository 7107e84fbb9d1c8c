#pragma once

#include "world/BasicBox.h"

/// A brick-looking block holding the extra-life mushroom.
class MushroomLiveHiddenNormalBox : public BasicBox {
 public:
  void PlayerHitBox() override;
};
