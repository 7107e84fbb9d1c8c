/*
 * Takes the strike in two parts: PlayerHitBox spends the block, pops the coin and bumps at once,
 * while the ShowScore sequence plays the sound and pays after a delay.
 */
#include "world/CoinBox.h"

#include <string>

#include "engine/core/Sequence.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "ui/SoundController.h"
#include "world/WorldLinks.h"

namespace {

constexpr float kPayDelaySeconds = 0.2f;
constexpr int kPoints = 100;
// The score rises from just above the block.
constexpr float kScoreHeight = 0.5f;

}  // namespace

void CoinBox::PlayerHitBox() {
  if (IsActived || IsMoving) return;
  Spend();
  if (GameMap* map = WorldLinks::Map()) map->CreateCoinBonus(PlanePosition());
  BasicBox::PlayerHitBox();
  StartSequence(ShowScore(), "ShowScore");
}

engine::Sequence CoinBox::ShowScore() {
  if (SoundController* sound = WorldLinks::Sound()) sound->PlayerSound(sound->HitCoin);
  co_await engine::WaitSeconds{kPayDelaySeconds};
  // Hub and map are looked up after the wait, not held across it, and either may be missing
  // without stopping the other's part.
  if (ManagerController* hub = WorldLinks::Hub()) {
    hub->AddCoin(1);
    hub->AddScore(kPoints);
  }
  if (GameMap* map = WorldLinks::Map()) {
    map->CreateScoreText(PlanePosition() + engine::Vec2{0, kScoreHeight}, std::to_string(kPoints));
  }
}
