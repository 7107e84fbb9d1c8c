#pragma once

#include <string_view>

#include "world/BasicItem.h"

namespace engine {
class CircleCollider;
class SpriteAnimator;
}  // namespace engine

/// A coin placed in the level: spins ("Show") until collected, then flashes out ("Hide") and
/// goes back to the pool when that clip ends. It pays nothing itself; the collector pays.
class Coin : public BasicItem {
 public:
  void Awake() override;
  void OnEnable() override;
  /// The collect effect: sparkle, collider off (so it is found and paid only once), "Hide".
  void PlayerHitCoin();
  /// Returns the coin to the pool; called at the end of "Hide".
  void EndHideCoin();

 private:
  void OnClipEnd(std::string_view clip);

  engine::SpriteAnimator* animator_ = nullptr;
  engine::CircleCollider* collider_ = nullptr;
};
