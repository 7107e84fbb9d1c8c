#pragma once

#include "world/BasicBox.h"

/// A block holding a star, whatever the hero's size. It releases the star even while another
/// block bumps.
class StarBox : public BasicBox {
 public:
  void PlayerHitBox() override;
};
