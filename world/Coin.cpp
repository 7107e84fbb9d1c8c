/*
 * Runs a coin from appearing to being collected and recycled. A hit starts the effect and the hide
 * clip, and the end of that clip sends the coin back to the pool. The score is counted by the
 * caller, not here.
 */
#include "world/Coin.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "level/GameMap.h"
#include "world/WorldLinks.h"

namespace {

constexpr std::string_view kShowClip = "Show";
constexpr std::string_view kHideClip = "Hide";

}  // namespace

void Coin::Awake() {
  // The picture may hang on a child so that the coin's origin is its centre.
  animator_ = gameObject().GetComponentInChildren<engine::SpriteAnimator>(true);
  collider_ = GetComponent<engine::CircleCollider>();
  if (animator_) animator_->onClipEnd = [this](std::string_view clip) { OnClipEnd(clip); };
}

// Switches the collider back on after PlayerHitCoin turned it off, so a coin reused from the pool
// can be collected again.
void Coin::OnEnable() {
  if (animator_) animator_->Play(kShowClip, true);
  if (collider_) collider_->SetEnabled(true);
}

void Coin::PlayerHitCoin() {
  if (GameMap* map = WorldLinks::Map()) map->CreateHitCoinEffect(WorldLinks::PlaneOf(transform()));
  // Off at once, so the coin cannot be hit a second time while the hide clip plays.
  if (collider_) collider_->SetEnabled(false);
  if (animator_) animator_->Play(kHideClip, false);
}

void Coin::EndHideCoin() {
  WorldLinks::ReturnToPool(gameObject());
}

void Coin::OnClipEnd(std::string_view clip) {
  // The end of any other clip must not recycle the coin.
  if (clip == kHideClip) EndHideCoin();
}
