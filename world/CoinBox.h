#pragma once

#include "engine/core/Sequence.h"
#include "world/BasicBox.h"

/// A question block holding one coin: the first strike spends it, pops the coin out of it and
/// pays 1 coin and 100 points a moment later.
class CoinBox : public BasicBox {
 public:
  void PlayerHitBox() override;
  /// The coin sound at once, the pay 0.2 s later (while the popping coin is in the air).
  engine::Sequence ShowScore();
};
