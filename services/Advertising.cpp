/*
 * Turns the game's ad requests into provider calls, and the provider's events into game events and
 * analytics rows. Start attaches this object as the listener, initialises the provider and asks
 * for the first loads; Update then drives the provider's clock, and with the house provider it is
 * inside that tick that loads finish and videos earn their reward. A show request either reaches
 * the provider or, with nothing ready, asks for a new load and reports FailedShow. Closing a
 * full-screen ad asks for the next one, so that a later request can find it loaded.
 */
#include "services/Advertising.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "player/PlayerController.h"
#include "services/Analytics.h"
#include "services/Digest.h"
#include "services/HouseAds.h"
#include "services/ServiceSettings.h"

using engine::Log;
using Action = Analytics::AdAction;
using Type = Analytics::AdType;

namespace {

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

void Report(Action action, Type type, std::string_view placement) {
  Analytics::AdEvent(action, type, ServiceSettings::Current().network, placement);
}

// The identifier is personal: logs name it by a digest salted afresh each run.
std::string AdvertiserDigest(const std::string& id) {
  // Two random draws make up the salt, and the 16 hex digits kept stand for the first 8 of the
  // digest's 32 bytes.
  std::random_device device;
  return SaltedDigest(std::to_string(device()) + std::to_string(device()), id).substr(0, 16);
}

}  // namespace

Advertising::Advertising() : provider_(std::make_unique<HouseAds>(ServiceSettings::Current().ads)) {
  SetCallbacks(kUpdate);
}

Advertising::~Advertising() = default;

// The old provider is destroyed here. Only Start attaches the listener, calls Init and asks for
// the first loads, so a provider set after Start would get none of these.
void Advertising::SetProvider(std::unique_ptr<AdProvider> provider) {
  provider_ = std::move(provider);
}

HouseAds* Advertising::houseAds() const {
  return dynamic_cast<HouseAds*>(provider_.get());
}

void Advertising::Awake() {
  Analytics::Initialize();
  ClaimInstance();
}

void Advertising::Start() {
  Log::Info("Advertising start");
  Log::Info("Advertiser id (digest): " + AdvertiserDigest(provider_->AdvertiserId()));
  Log::Info("Ad integration check");
  Log::Info("Ad SDK version: " + provider_->Version());
  provider_->EnableClientCallbacks();
  if (!provider_->ValidateIntegration()) Log::Warning("The ad integration is not valid.");
  // The listener goes in before Init and the loads, so that an event raised during those calls is
  // not lost.
  provider_->SetListener(this);
  Log::Info("Init ad SDK");
  provider_->Init(ServiceSettings::Current().appKey);
  LoadInterstitialAds();
  LoadRewardedAds();
  LoadBanner(BannerPosition::Bottom);
}

void Advertising::Update() {
  // Unscaled time keeps loads and a playing ad moving while game time is slowed or stopped.
  provider_->Tick(engine::Time::unscaledDeltaTime());
}

void Advertising::OnDestroy() {
  // Detached so that the provider keeps no pointer to a component that is going away.
  provider_->SetListener(nullptr);
  ReleaseInstance();
}

void Advertising::ShowInterstitial() {
  Log::Info("Call ShowInterstitial");
  // Counted before the check, so a request that finds nothing loaded counts too.
  ++interstitialsShown;
  if (IsInterstitialAvailable()) {
    provider_->ShowInterstitial();
    return;
  }
  LoadInterstitialAds();
  Report(Action::FailedShow, Type::Interstitial, "ShowInterstitial");
}

// Relies on the last availability event, whereas the interstitial path asks the provider directly.
// If that answer is out of date, the house provider refuses and the failure comes back through
// OnRewardedVideoAdShowFailed.
void Advertising::ShowRewarded() {
  if (IsRewardedAvailable()) {
    provider_->ShowRewardedVideo(REWARDED_INSTANCE_ID);
    return;
  }
  LoadRewardedAds();
  Report(Action::FailedShow, Type::RewardedVideo, "ShowRewarded");
}

bool Advertising::IsRewardedAvailable() const {
  Log::Info(std::string("IsRewardedAvailable:") + TrueFalse(rewardedAvailable));
  return rewardedAvailable;
}

bool Advertising::IsInterstitialAvailable() const {
  return provider_->IsInterstitialReady();
}

void Advertising::ShowBanner() {
  // During play the request is dropped, not kept for later, and bannerShown stays as it was.
  if (PlayerController::Instance && PlayerController::Instance->IsPlaying) return;
  bannerShown = true;
  provider_->DisplayBanner();
}

void Advertising::HideBanner() {
  bannerShown = false;
  provider_->HideBanner();
}

void Advertising::LoadInterstitialAds() {
  Log::Info("Calling load interstitial.....");
  provider_->LoadInterstitial();
}

void Advertising::LoadRewardedAds() {
  Log::Info("Calling load rewarded video.....");
  provider_->LoadRewardedVideo(REWARDED_INSTANCE_ID);
}

void Advertising::LoadBanner(BannerPosition position) {
  Log::Info("Calling load banner.....");
  provider_->LoadBanner(position);
}

void Advertising::OnRewardedVideoAvailabilityChanged(bool available) {
  Log::Info(std::string("RewardedVideoAvailabilityChangedEvent...:") + TrueFalse(available));
  // Stored before the raise, so a handler that calls IsRewardedAvailable sees the new value.
  rewardedAvailable = available;
  onRewardLoadEvent.Raise(available);
}

// Opening and starting both clear the flag, so a reward left from an earlier video cannot count
// for this one.
void Advertising::OnRewardedVideoAdOpened() {
  mRewardedVideoIsCompleted = false;
}

void Advertising::OnRewardedVideoAdStarted() {
  mRewardedVideoIsCompleted = false;
}

void Advertising::OnRewardedVideoAdRewarded(std::string_view placement) {
  // A reward without a placement does not count: the flag is not set, so the close that follows
  // raises false.
  if (placement.empty()) {
    Report(Action::FailedShow, Type::RewardedVideo, "Rewarded");
    return;
  }
  mRewardedVideoIsCompleted = true;
  Report(Action::Show, Type::RewardedVideo, placement);
}

void Advertising::OnRewardedVideoAdClosed() {
  // The flag is copied and cleared before the raise, so a handler that starts another video finds
  // it reset. A rewarded video ends up as Rewarded_Event_True, one given up early as
  // Rewarded_Event_False.
  bool completed = mRewardedVideoIsCompleted;
  mRewardedVideoIsCompleted = false;
  onRewardAdsComplete.Raise(completed);
  LoadRewardedAds();
  Report(Action::Show, Type::RewardedVideo, std::string("Rewarded_Event_") + TrueFalse(completed));
}

void Advertising::OnRewardedVideoAdShowFailed(int errorCode, std::string_view description) {
  mRewardedVideoIsCompleted = false;
  Log::Info("onRewardedVideoAdShow Failed Event... " + std::to_string(errorCode) + " " +
            std::string(description));
  Report(Action::FailedShow, Type::RewardedVideo, "RewardedVideoAdShowFailed");
  // A video that never showed will never close: whoever waits for it hears "not rewarded"
  // now, or the continue popup would wait for ever.
  onRewardAdsComplete.Raise(false);
  LoadRewardedAds();
}

void Advertising::OnRewardedVideoAdClicked(std::string_view placement) {
  Log::Info("Reward click........");
  Report(Action::Clicked, Type::RewardedVideo, placement.empty() ? "Rewarded" : placement);
}

void Advertising::OnRewardedVideoAdEnded() {
  Log::Info("Reward video end........");
}

void Advertising::OnInterstitialAdClosed() {
  Log::Info("OnInterstitialAdClosed.........");
  LoadInterstitialAds();
}

// A failed load is recorded as a Request with the code in its placement: code 7 gives
// Interstitial_Load_7. No retry starts here; the next ShowInterstitial that finds nothing ready
// asks again.
void Advertising::OnInterstitialAdLoadFailed(int errorCode, std::string_view) {
  Report(Action::Request, Type::Interstitial, "Interstitial_Load_" + std::to_string(errorCode));
}

void Advertising::OnInterstitialAdClicked() {
  Report(Action::Clicked, Type::Interstitial, "Interstitial");
}

void Advertising::OnBannerAdLoadFailed(int errorCode, std::string_view description) {
  Log::Info("Banner load failed: " + std::to_string(errorCode) + " " + std::string(description));
  Report(Action::Request, Type::Banner, "Banner_Load_" + std::to_string(errorCode));
}

void Advertising::OnBannerAdLoaded() {
  Log::Info("Calling show banner.....");
}

void Advertising::OnBannerAdClicked() {
  Report(Action::Clicked, Type::Banner, "Banner");
}
