/*
 * Copies the house provider's state onto the scene's ad objects on every update. It first decides
 * which of the three ads is visible, then fills in the details of the full-screen one. It holds no
 * ad state of its own, so without an instance or with another provider it simply hides everything.
 */
#include "services/HouseAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scene/ServiceTuning.h"
#include "services/Advertising.h"
#include "services/HouseAds.h"

namespace {

// Accepts null, so an object the scene leaves unset is skipped.
void SetShown(engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Rounds up, so 0.2 seconds left still reads "1".
std::string WholeSeconds(float seconds) {
  return std::to_string(static_cast<int>(std::ceil(seconds)));
}

}  // namespace

void HouseAdOverlay::Update() {
  HouseAds* ads = Advertising::Instance ? Advertising::Instance->houseAds() : nullptr;
  if (!ads) {
    SetShown(Interstitial, false);
    SetShown(RewardedVideo, false);
    SetShown(Banner, false);
    return;
  }
  SetShown(Interstitial, ads->showing() == HouseAds::Showing::Interstitial);
  SetShown(RewardedVideo, ads->showing() == HouseAds::Showing::RewardedVideo);
  // The banner gives way while a full-screen ad is up and returns when that closes.
  SetShown(Banner, ads->BannerVisible() && ads->showing() == HouseAds::Showing::Nothing);
  if (ads->showing() == HouseAds::Showing::Interstitial) ShowInterstitial(*ads);
  if (ads->showing() == HouseAds::Showing::RewardedVideo) ShowRewardedVideo(*ads);
}

void HouseAdOverlay::ShowInterstitial(const HouseAds& ads) {
  SetShown(InterstitialClose, ads.CanClose());
  if (!InterstitialWait) return;
  SetShown(&InterstitialWait->gameObject(), !ads.CanClose());
  InterstitialWait->text =
      WholeSeconds(ServiceTuning::kInterstitialCloseDelay - ads.shownSeconds());
}

void HouseAdOverlay::ShowRewardedVideo(const HouseAds& ads) {
  // The ad's clock runs on after the video ends, so the share is capped at 1 to keep the bar
  // within its full width. Halfway through, a width of 400 gives 200.
  float played = ads.shownSeconds() / ServiceTuning::kRewardedVideoSeconds;
  if (played > 1) played = 1;
  if (RewardedProgress) RewardedProgress->sizeDelta.x = progressWidth * played;
  if (RewardedPicture) {
    // The picture swings to both sides and back about every 3.1 seconds.
    RewardedPicture->anchoredPosition.x = pictureTravel * std::sin(ads.shownSeconds() * 2.0f);
  }
  if (RewardedCountdown) {
    RewardedCountdown->text =
        ads.VideoFinished() ? "奖励已获得！"
                            : "看完视频即可继续 · 还剩 " + WholeSeconds(ads.SecondsLeft()) + " 秒";
  }
  if (RewardedCloseLabel) RewardedCloseLabel->text = ads.VideoFinished() ? "继续" : "放弃";
}
