#pragma once

#include "world/BasicBox.h"

/// An invisible block holding one coin: a trigger the hero passes through sideways, revealed
/// by a strike from below. Pays one coin and no points.
class CoinBoxHidden : public BasicBox {
 public:
  void OnEnable() override;
  void PlayerHitBox() override;
};
