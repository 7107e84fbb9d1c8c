#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "services/Advertising.h"
#include "services/Multicast.h"

/// The rewarded-video offer of the continue popup: shows a video and, when it closes, resumes
/// the level at its checkpoint (reward earned) or ends the game (closed early). It listens to
/// the ad layer only while its video is on screen.
class RewardedVideoOffer : public engine::Component,
                           public engine::SceneInstance<RewardedVideoOffer> {
 public:
  RewardedVideoOffer() { SetCallbacks(0); }
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override;

  /// A rewarded video is ready.
  static bool IsReady() {
    return Advertising::Instance && Advertising::Instance->IsRewardedAvailable();
  }
  /// Starts a video: false (and nothing listening) when none is ready.
  bool ShowVideo();
  /// The video closed: `rewarded` when it was watched to its end.
  void OnComplete(bool rewarded);
  /// Whether a shown video's outcome is still awaited.
  bool IsWaiting() const { return subscription_ != 0; }

 private:
  void Unsubscribe();

  Multicast<bool>::Id subscription_ = 0;
};
