#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiRect;
class UiText;
}  // namespace engine
class HouseAds;

/// Draws the house ads over the game: the interstitial card with its close button once the
/// close delay has passed, the rewarded video with its countdown and progress bar, and the
/// banner strip at the bottom. It only shows what the house provider's state says; the
/// scene builder wires its buttons to the provider (close, tap). Keys reach the ads through
/// the menus' focus (ui/MenuFocus), which lets nothing beneath see the key that closed one.
class HouseAdOverlay : public engine::Component {
 public:
  // Scene-configured.
  engine::GameObject* Interstitial = nullptr;
  engine::GameObject* InterstitialClose = nullptr;
  /// Seconds until the interstitial may be closed, where its close button will be.
  engine::UiText* InterstitialWait = nullptr;
  engine::GameObject* RewardedVideo = nullptr;
  engine::UiText* RewardedCountdown = nullptr;
  /// The progress bar's fill, stretched from the left as the video plays.
  engine::UiRect* RewardedProgress = nullptr;
  /// Moves across the video's screen while it plays.
  engine::UiRect* RewardedPicture = nullptr;
  engine::UiText* RewardedCloseLabel = nullptr;
  engine::GameObject* Banner = nullptr;
  /// Full width of the progress bar, in canvas units.
  float progressWidth = 0;
  /// How far the moving picture travels to either side, in canvas units.
  float pictureTravel = 0;

  void Update() override;

 private:
  void ShowInterstitial(const HouseAds& ads);
  void ShowRewardedVideo(const HouseAds& ads);
};
