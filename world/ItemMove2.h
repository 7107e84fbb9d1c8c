#pragma once

#include "world/ItemMove.h"

namespace engine {
class Rigidbody;
}

/// Walking plus bouncing, for the star: each time it meets the ground while falling or at
/// rest it is thrown up again.
class ItemMove2 : public ItemMove {
 public:
  /// The item's body.
  engine::Rigidbody* Rigid = nullptr;

  void Update() override;
};
