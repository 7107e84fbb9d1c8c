#pragma once

#include "engine/core/Component.h"
#include "engine/log/Log.h"

/// The ads layer. This first version tracks whether the banner is shown; the house-ad
/// provider comes with the services' own work.
class Advertising : public engine::Component {
 public:
  static inline Advertising* Instance = nullptr;
  Advertising() { SetCallbacks(0); }
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void HideBanner() { bannerShown = false; }
  void ShowBanner() { bannerShown = true; }
  bool bannerShown = false;

  /// Whether a rewarded video is ready to show (settable until the house-ad provider exists).
  bool IsRewardedAvailable() const { return rewardedAvailable; }
  bool rewardedAvailable = false;
  /// A full-screen advertisement (first version: logs and counts).
  void ShowInterstitial() {
    engine::Log::Info("Call ShowInterstitial");
    ++interstitialsShown;
  }
  int interstitialsShown = 0;
};
