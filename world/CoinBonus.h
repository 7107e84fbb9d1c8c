#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class SpriteRenderer;
}

/// The coin that springs out of a struck coin block: up a tile and a half, then fading while it
/// drops back half way, then back to the pool. The block pays for it.
class CoinBonus : public engine::Component {
 public:
  CoinBonus() { SetCallbacks(0); }

  /// The start of the flight, in world units: just above the block's centre.
  engine::Vec2 _position{};

  void Awake() override;
  void OnDisable() override;
  /// Starts the flight from the struck block's world position.
  void Init(engine::Vec2 position);

 private:
  void FadeAndDrop();

  engine::SpriteRenderer* render_ = nullptr;
};
