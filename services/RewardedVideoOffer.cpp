/*
 * Carries one rewarded video from its start to its outcome. `ShowVideo` subscribes to the ad
 * layer's completion event and starts the video; `OnComplete` drops the subscription, then either
 * resumes play or ends the game. A non-zero `subscription_` marks an outcome still awaited, and
 * destroying the component cancels it so the event cannot call a dead object.
 */
#include "services/RewardedVideoOffer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "services/AnalyticsEvents.h"
#include "ui/ContinuePage.h"
#include "ui/GamePage.h"

void RewardedVideoOffer::OnDestroy() {
  Unsubscribe();
  ReleaseInstance();
}

bool RewardedVideoOffer::ShowVideo() {
  if (!IsReady()) return false;
  // Drops a subscription left from an earlier call, so one outcome is not handled twice.
  Unsubscribe();
  subscription_ =
      Advertising::Instance->onRewardAdsComplete.Subscribe([this](bool done) { OnComplete(done); });
  // Comes after subscribing, so an outcome reported during this call is heard too.
  Advertising::Instance->ShowRewarded();
  AnalyticsEvents::VideoShow();
  return true;
}

void RewardedVideoOffer::Unsubscribe() {
  if (subscription_ == 0) return;
  // The ad layer may already be gone; the id is cleared either way.
  if (Advertising::Instance) Advertising::Instance->onRewardAdsComplete.Unsubscribe(subscription_);
  subscription_ = 0;
}

void RewardedVideoOffer::OnComplete(bool rewarded) {
  engine::Log::Info(std::string("==>OnComplete:") + (rewarded ? "True" : "False"));
  Unsubscribe();
  ContinuePage* popup = GamePage::Instance ? GamePage::Instance->ContinuePopup : nullptr;
  PlayerController* hero = PlayerController::Instance;
  if (rewarded) {
    engine::Log::Info("Continue");
    ContinuePage::Watched = true;
    if (popup) popup->gameObject().SetActive(false);
    if (GameMap::Instance) GameMap::Instance->ResetMap();
    if (GamePage::Instance) GamePage::Instance->ButtonNext();
    if (hero) hero->StartSequence(hero->BigProtect(), "BigProtect");
    AnalyticsEvents::VideoCompleted();
    return;
  }
  AnalyticsEvents::VideoNotCompleted();
  ContinuePage::Watched = false;
  if (popup) popup->gameObject().SetActive(false);
  // Classic ends through the page; another mode, or no map at all, ends through the hero.
  if (GameMap::Instance && GameMap::Instance->Mode == GameMode::Classic) {
    if (GamePage::Instance) GamePage::Instance->ShowGameover();
  } else if (hero) {
    hero->SetGameover();
  }
}
