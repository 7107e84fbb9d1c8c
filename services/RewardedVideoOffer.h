#pragma once

#include "services/Advertising.h"

/// The rewarded-video offer after a death. This first version answers whether a video could
/// be offered; the offer popup and its flow come with the services' own work.
class RewardedVideoOffer {
 public:
  /// A rewarded video is ready.
  static bool IsReady() {
    return Advertising::Instance && Advertising::Instance->IsRewardedAvailable();
  }
};
