#pragma once

#include <string>

#include "services/AdProvider.h"
#include "services/ServiceSettings.h"

/// Our own ad provider: house ads the game draws itself (see `HouseAdOverlay`). Loads finish a
/// moment after they are asked for, filled or not as `fill` says, and every outcome is raised
/// as the SDK event a vendor's SDK would raise. An interstitial can be closed after a short
/// delay; a rewarded video pays only when it has played to its end, and closing it earlier
/// reports no reward. Times are real seconds, so ads run over a paused game too.
class HouseAds : public AdProvider {
 public:
  /// The code of a load that found no ad to fill it.
  static constexpr int kNoFill = 509;
  /// The code of a show with nothing loaded.
  static constexpr int kNothingLoaded = 520;
  /// The placement a house rewarded video reports when it pays.
  static constexpr const char* kRewardedPlacement = "DefaultRewardedVideo";

  enum class Showing { Nothing, Interstitial, RewardedVideo };

  explicit HouseAds(AdFill fill);

  /// Takes effect for loads asked for afterwards.
  void SetFill(AdFill fill) { fill_ = fill; }
  AdFill fill() const { return fill_; }

  Showing showing() const { return showing_; }
  /// Real seconds the current ad has been on screen.
  float shownSeconds() const { return shownSeconds_; }
  /// Whether the player may close the ad on screen now.
  bool CanClose() const;
  /// A rewarded video's seconds still to play (0 once it has played to its end).
  float SecondsLeft() const;
  bool VideoFinished() const { return videoFinished_; }
  bool BannerVisible() const { return bannerVisible_; }

  /// The player closes the ad on screen (ignored while it cannot be closed yet).
  void Close();
  /// The player taps the ad on screen, or the banner.
  void Click();
  void ClickBanner();

  // AdProvider
  void SetListener(AdListener* listener) override { listener_ = listener; }
  void EnableClientCallbacks() override {}
  std::string AdvertiserId() const override { return advertiserId_; }
  bool ValidateIntegration() const override { return true; }
  std::string Version() const override { return "house 1.0"; }
  void Init(std::string_view appKey) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial_.loaded; }
  void ShowInterstitial() override;
  void LoadRewardedVideo(std::string_view instanceId) override;
  void ShowRewardedVideo(std::string_view instanceId) override;
  void LoadBanner(BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override { bannerVisible_ = false; }
  void Tick(float realSeconds) override;

 private:
  /// One kind of ad: loaded, or loading with some real seconds still to go.
  struct Slot {
    bool loaded = false;
    bool loading = false;
    float loadLeft = 0;
  };
  void StartLoad(Slot& slot);
  /// Advances a load; true when it finished this tick.
  static bool AdvanceLoad(Slot& slot, float seconds);
  void FinishLoads(float seconds);

  AdListener* listener_ = nullptr;
  AdFill fill_;
  std::string advertiserId_;
  Slot interstitial_;
  Slot rewarded_;
  Slot banner_;
  bool bannerVisible_ = false;
  /// Whether the filled load that is under way will find an ad (decided when it is asked).
  bool interstitialFills_ = false;
  bool rewardedFills_ = false;
  bool bannerFills_ = false;
  Showing showing_ = Showing::Nothing;
  float shownSeconds_ = 0;
  bool videoFinished_ = false;
};
