/*
 * Simulates an ad network with three load slots and one screen. Loads only start a countdown; Tick
 * ends it, and the fill setting decides whether an ad results. At most one full-screen ad shows at
 * a time, and showing it empties its slot, so it must be loaded again. Listener events are raised
 * directly inside Tick, the show call, Close or the click calls, so handlers may call back into
 * this object.
 */
#include "services/HouseAds.h"

#include <random>

#include "engine/log/Log.h"
#include "scene/ServiceTuning.h"

namespace {

// A fresh identifier per run: the house provider has no device identifier to read.
std::string RandomIdentifier() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
  return id;
}

}  // namespace

HouseAds::HouseAds(AdFill fill) : fill_(fill), advertiserId_(RandomIdentifier()) {}

void HouseAds::Init(std::string_view appKey) {
  engine::Log::Info("House ads ready (key " + std::string(appKey) + ", fill " +
                    ServiceSettings::FillName(fill_) + ").");
}

bool HouseAds::CanClose() const {
  switch (showing_) {
    case Showing::Interstitial:
      return shownSeconds_ >= ServiceTuning::kInterstitialCloseDelay;
    case Showing::RewardedVideo:
      // A video may be closed at any time; closing it before its end means no reward event was
      // raised.
      return true;
    case Showing::Nothing:
      return false;
  }
  return false;
}

float HouseAds::SecondsLeft() const {
  if (showing_ != Showing::RewardedVideo) return 0;
  float left = ServiceTuning::kRewardedVideoSeconds - shownSeconds_;
  return left > 0 ? left : 0;
}

void HouseAds::StartLoad(Slot& slot) {
  // A repeated request neither restarts a running countdown nor replaces a loaded ad.
  if (slot.loaded || slot.loading) return;
  slot.loading = true;
  slot.loadLeft = ServiceTuning::kHouseAdLoadSeconds;
}

bool HouseAds::AdvanceLoad(Slot& slot, float seconds) {
  if (!slot.loading) return false;
  slot.loadLeft -= seconds;
  if (slot.loadLeft > 0) return false;
  slot.loading = false;
  return true;
}

void HouseAds::LoadInterstitial() {
  interstitialFills_ = fill_ != AdFill::None;
  StartLoad(interstitial_);
}

void HouseAds::LoadRewardedVideo(std::string_view) {
  // Rewarded videos need the All setting, while interstitials and banners fill with anything but
  // None.
  rewardedFills_ = fill_ == AdFill::All;
  StartLoad(rewarded_);
}

void HouseAds::LoadBanner(BannerPosition) {
  bannerFills_ = fill_ != AdFill::None;
  StartLoad(banner_);
}

void HouseAds::ShowInterstitial() {
  if (!interstitial_.loaded || showing_ != Showing::Nothing) return;
  interstitial_.loaded = false;
  showing_ = Showing::Interstitial;
  shownSeconds_ = 0;
}

void HouseAds::ShowRewardedVideo(std::string_view) {
  if (!rewarded_.loaded || showing_ != Showing::Nothing) {
    // A refused video is answered with an event, unlike a refused interstitial, because the game
    // waits for a rewarded video's result.
    if (listener_) listener_->OnRewardedVideoAdShowFailed(kNothingLoaded, "no video to show");
    return;
  }
  rewarded_.loaded = false;
  showing_ = Showing::RewardedVideo;
  shownSeconds_ = 0;
  videoFinished_ = false;
  if (!listener_) return;
  // The state is complete before the first event goes out. Availability drops at once, since the
  // only loaded video has just been used.
  listener_->OnRewardedVideoAvailabilityChanged(false);
  listener_->OnRewardedVideoAdOpened();
  listener_->OnRewardedVideoAdStarted();
}

void HouseAds::DisplayBanner() {
  if (banner_.loaded) bannerVisible_ = true;
}

void HouseAds::Close() {
  if (!CanClose()) return;
  Showing closed = showing_;
  // Cleared before the listener is told, so that its handler can show another ad straight away.
  showing_ = Showing::Nothing;
  shownSeconds_ = 0;
  if (!listener_) return;
  if (closed == Showing::Interstitial) {
    listener_->OnInterstitialAdClosed();
  } else {
    listener_->OnRewardedVideoAdClosed();
  }
}

void HouseAds::Click() {
  if (!listener_) return;
  if (showing_ == Showing::Interstitial) listener_->OnInterstitialAdClicked();
  if (showing_ == Showing::RewardedVideo) listener_->OnRewardedVideoAdClicked(kRewardedPlacement);
}

void HouseAds::ClickBanner() {
  if (bannerVisible_ && listener_) listener_->OnBannerAdClicked();
}

void HouseAds::Tick(float realSeconds) {
  FinishLoads(realSeconds);
  if (showing_ == Showing::Nothing) return;
  shownSeconds_ += realSeconds;
  // The finished flag lets the reward be given only once, as the clock keeps counting until the
  // video is closed.
  if (showing_ == Showing::RewardedVideo && !videoFinished_ &&
      shownSeconds_ >= ServiceTuning::kRewardedVideoSeconds) {
    videoFinished_ = true;
    if (listener_) {
      listener_->OnRewardedVideoAdEnded();
      // Raised while the video is still on screen, so the listener has noted the reward by the
      // time Close reports the end.
      listener_->OnRewardedVideoAdRewarded(kRewardedPlacement);
    }
  }
}

void HouseAds::FinishLoads(float seconds) {
  if (AdvanceLoad(interstitial_, seconds)) {
    // A successful interstitial load raises no event; it is found by asking whether one is ready.
    interstitial_.loaded = interstitialFills_;
    if (!interstitialFills_ && listener_) {
      listener_->OnInterstitialAdLoadFailed(kNoFill, "no house interstitial to fill");
    }
  }
  if (AdvanceLoad(rewarded_, seconds)) {
    rewarded_.loaded = rewardedFills_;
    // Sent for a failed fill too, with false, so the listener hears the result of each video load.
    if (listener_) listener_->OnRewardedVideoAvailabilityChanged(rewardedFills_);
  }
  if (AdvanceLoad(banner_, seconds)) {
    banner_.loaded = bannerFills_;
    if (!listener_) return;
    if (bannerFills_) {
      listener_->OnBannerAdLoaded();
    } else {
      listener_->OnBannerAdLoadFailed(kNoFill, "no house banner to fill");
    }
  }
}
