/*
 * Runs the continue offer as one timed choice. `Show` starts a looping tween that redraws the
 * number at each step and calls `Expire` when it completes. Paying with coins, starting a video or
 * closing stops that tween, so the game-over path cannot run later on its own. Expiry and close
 * end the game through `EndGame`, while the coin path marks the next load as a continue and starts
 * the level through `GamePage`.
 */
#include "ui/ContinuePage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTween.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "services/Advertising.h"
#include "services/RewardedVideoOffer.h"
#include "ui/GamePage.h"

namespace {
/// The countdown's number grows from this size to full in each of its seconds.
constexpr float kCountdownStartScale = 0.9f;

// Without a map the mode counts as Classic, where the coin button neither charges nor continues.
GameMode Mode() {
  return GameMap::Instance ? GameMap::Instance->Mode : GameMode::Classic;
}

// Any mode but Troll gets the Modern key, so callers rule out Classic first.
const char* CoinKey() {
  return Mode() == GameMode::Troll ? PrefKeys::kTrollCoin : PrefKeys::kModernCoin;
}

/// Ends the game the way the mode does: Classic straight to the result popup, the others
/// through the hero's game-over step (which also clears the level).
void EndGame() {
  if (Mode() == GameMode::Classic) {
    if (GamePage::Instance) GamePage::Instance->ShowGameover();
  } else if (PlayerController::Instance) {
    PlayerController::Instance->SetGameover();
  }
}

void ShowInterstitial() {
  if (Advertising::Instance) Advertising::Instance->ShowInterstitial();
}
}  // namespace

void ContinuePage::OnEnable() {
  if (Mode() != GameMode::Classic) {
    if (ButtonCoin) ButtonCoin->SetActive(engine::Prefs::GetInt(CoinKey(), 0) >= NumCoin);
  }
  if (ButtonVideo) ButtonVideo->SetActive(RewardedVideoOffer::IsReady());
  PlaceButtons();
}

void ContinuePage::Update() {
  PlaceButtons();
}

// The scene's x positions are remembered once, before the first overwrite; reading them again
// later could pick up the 0 given to a lone button and lose the side-by-side layout.
void ContinuePage::PlaceButtons() {
  auto* video = ButtonVideo ? ButtonVideo->GetComponent<engine::UiRect>() : nullptr;
  auto* coin = ButtonCoin ? ButtonCoin->GetComponent<engine::UiRect>() : nullptr;
  if (!video || !coin) return;
  if (!placed_) {
    videoX_ = video->anchoredPosition.x;
    coinX_ = coin->anchoredPosition.x;
    placed_ = true;
  }
  bool both = ButtonVideo->activeSelf() && ButtonCoin->activeSelf();
  video->anchoredPosition.x = both ? videoX_ : 0;
  coin->anchoredPosition.x = both ? coinX_ : 0;
}

// However the popup gets hidden, its number stops counting with it.
void ContinuePage::OnDisable() {
  if (TextCountDown) engine::Tween::Kill(&TextCountDown->transform());
}

void ContinuePage::Show() {
  if (Pannel) {
    Pannel->anchoredPosition = {0, kPanelDropHeight};
    engine::UiTween::MoveAnchoredY(*Pannel, 0, kPanelDropSeconds).SetEase(engine::Ease::OutBack);
  }
  // A countdown left from an earlier opening must go first, or two tweens would lower the same
  // count.
  if (TextCountDown) engine::Tween::Kill(&TextCountDown->transform());
  gameObject().SetActive(true);
  count_ = kCountdownSeconds;
  if (!TextCountDown) return;
  engine::Transform& number = TextCountDown->transform();
  number.SetLocalScale({kCountdownStartScale, kCountdownStartScale, 1});
  TextCountDown->text = std::to_string(count_);
  // Each loop lasts one second and lowers the number by one, starting from 5; the fifth loop
  // completes the tween and expires the offer.
  countdown_ = engine::Tween::Scale(number, {1, 1, 1}, 1.0f)
                   .SetLoops(kCountdownSeconds, engine::LoopType::Restart)
                   .OnStepComplete([this, &number] {
                     number.SetLocalScale({kCountdownStartScale, kCountdownStartScale, 1});
                     --count_;
                     TextCountDown->text = std::to_string(count_);
                   })
                   .OnComplete([this] { Expire(); });
}

void ContinuePage::Expire() {
  engine::Log::Info("OnComplete show........");
  EndGame();
  StopCountdown();
  Hide();
  ShowInterstitial();
}

void ContinuePage::StopCountdown() {
  countdown_.Kill();
}

void ContinuePage::Hide() {
  gameObject().SetActive(false);
}

// The price is taken from the stored balance, so 130 coins leave 30. `OnEnable` shows the button
// only when the balance covers the price.
void ContinuePage::ButtonCoinClick() {
  if (Mode() != GameMode::Classic) {
    StopCountdown();
    Hide();
    engine::Prefs::SetInt(CoinKey(), engine::Prefs::GetInt(CoinKey(), 0) - NumCoin);
    engine::Log::Info("Continue");
    // Must be set before `ButtonNext`, which starts the level whose loaders read it.
    Watched = true;
    if (GameMap::Instance) GameMap::Instance->ResetMap();
    if (GamePage::Instance) GamePage::Instance->ButtonNext();
  }
  if (GamePage::Instance && ManagerController::Instance) {
    GamePage::Instance->SetCoin(ManagerController::Instance->Coin);
  }
}

void ContinuePage::ButtonVideoClick() {
  engine::Log::Info("ButtonVideoClick");
  // The offer resolves the popup when the video closes.
  RewardedVideoOffer* offer = RewardedVideoOffer::Instance;
  // When no video starts, the countdown goes on and the other choices stay open. Once one starts,
  // the countdown must stop, or it could end the game during the video.
  if (!offer || !offer->ShowVideo()) return;
  StopCountdown();
}

void ContinuePage::ButtonCloseClick() {
  EndGame();
  StopCountdown();
  Hide();
  ShowInterstitial();
}
