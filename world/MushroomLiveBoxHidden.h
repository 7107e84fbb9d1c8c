#pragma once

#include "world/BasicBox.h"

/// An invisible block holding the extra-life mushroom: a trigger until struck from below.
/// Unlike the other invisible blocks it has no ground test.
class MushroomLiveBoxHidden : public BasicBox {
 public:
  void OnEnable() override;
  void PlayerHitBox() override;
};
