#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "services/AdProvider.h"
#include "services/Multicast.h"

class HouseAds;

/// The ad facade: starts the ad provider (our `HouseAds` unless another is set before the
/// first frame), keeps one interstitial, one rewarded video and one banner loaded, shows them
/// on request and reports every ad outcome to analytics. Handles the provider's events on the
/// main thread.
class Advertising : public engine::Component,
                    public AdListener,
                    public engine::SceneInstance<Advertising> {
 public:
  /// The instance identifier the rewarded video is loaded for.
  static inline const char* REWARDED_INSTANCE_ID = "0";

  /// Raised when rewarded-video availability changes (true: a video is ready).
  Multicast<bool> onRewardLoadEvent;
  /// Raised when a rewarded video closes: true when its reward was earned.
  Multicast<bool> onRewardAdsComplete;
  /// The reward was earned by the video on screen; read when it closes.
  bool mRewardedVideoIsCompleted = false;

  /// The provider's answer to "is a rewarded video ready", as its availability events last
  /// reported it (a test may set it to stand for such an event).
  bool rewardedAvailable = false;
  /// Whether the banner was last asked to show (and not hidden since).
  bool bannerShown = false;
  /// How many times an interstitial was asked for.
  int interstitialsShown = 0;

  Advertising();
  ~Advertising() override;

  /// Replaces the provider; only before the component's first frame.
  void SetProvider(std::unique_ptr<AdProvider> provider);
  AdProvider& provider() { return *provider_; }
  /// The house provider, or nullptr when another one is in use.
  HouseAds* houseAds() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowInterstitial();
  void ShowRewarded();
  bool IsRewardedAvailable() const;
  bool IsInterstitialAvailable() const;
  /// Shows the banner, only while the hero is not playing.
  void ShowBanner();
  void HideBanner();
  void LoadInterstitialAds();
  void LoadRewardedAds();
  void LoadBanner(BannerPosition position);

  // The provider's events.
  void OnRewardedVideoAvailabilityChanged(bool available) override;
  void OnRewardedVideoAdOpened() override;
  void OnRewardedVideoAdStarted() override;
  void OnRewardedVideoAdRewarded(std::string_view placement) override;
  void OnRewardedVideoAdClosed() override;
  void OnRewardedVideoAdShowFailed(int errorCode, std::string_view description) override;
  void OnRewardedVideoAdClicked(std::string_view placement) override;
  void OnRewardedVideoAdEnded() override;
  void OnInterstitialAdClosed() override;
  void OnInterstitialAdLoadFailed(int errorCode, std::string_view description) override;
  void OnInterstitialAdClicked() override;
  void OnBannerAdLoadFailed(int errorCode, std::string_view description) override;
  void OnBannerAdLoaded() override;
  void OnBannerAdClicked() override;

 private:
  std::unique_ptr<AdProvider> provider_;
};
