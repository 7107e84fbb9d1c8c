#pragma once

#include <string>
#include <string_view>

/// Events an ad-mediation SDK raises; `Advertising` handles them all. Every event arrives on
/// the game's main thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnRewardedVideoAvailabilityChanged(bool available) = 0;
  virtual void OnRewardedVideoAdOpened() = 0;
  virtual void OnRewardedVideoAdStarted() = 0;
  /// `placement` is empty when the SDK reports none.
  virtual void OnRewardedVideoAdRewarded(std::string_view placement) = 0;
  virtual void OnRewardedVideoAdClosed() = 0;
  virtual void OnRewardedVideoAdShowFailed(int errorCode, std::string_view description) = 0;
  virtual void OnRewardedVideoAdClicked(std::string_view placement) = 0;
  virtual void OnRewardedVideoAdEnded() = 0;
  virtual void OnInterstitialAdClosed() = 0;
  virtual void OnInterstitialAdLoadFailed(int errorCode, std::string_view description) = 0;
  virtual void OnInterstitialAdClicked() = 0;
  virtual void OnBannerAdLoadFailed(int errorCode, std::string_view description) = 0;
  virtual void OnBannerAdLoaded() = 0;
  virtual void OnBannerAdClicked() = 0;
};

/// Where a banner sits on the screen.
enum class BannerPosition { Top, Bottom };

/// What the game needs of an ad-mediation SDK. `HouseAds` is ours; a phone build puts a
/// vendor's SDK behind the same calls.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  /// Events go to `listener` (nullptr: to nobody).
  virtual void SetListener(AdListener* listener) = 0;
  virtual void EnableClientCallbacks() = 0;
  virtual std::string AdvertiserId() const = 0;
  /// Checks the integration; false when it is broken.
  virtual bool ValidateIntegration() const = 0;
  virtual std::string Version() const = 0;
  virtual void Init(std::string_view appKey) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  /// Whether a rewarded video is ready is told by OnRewardedVideoAvailabilityChanged.
  virtual void LoadRewardedVideo(std::string_view instanceId) = 0;
  virtual void ShowRewardedVideo(std::string_view instanceId) = 0;
  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  /// Once per frame with the real (unscaled) seconds of the frame: loads finish, videos play.
  virtual void Tick(float realSeconds) = 0;
};
