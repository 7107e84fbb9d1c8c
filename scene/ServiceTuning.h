#pragma once

#include <cstddef>

/// Values of the services (house ads, remote configuration) that the game logic leaves to us,
/// each with its reason.
namespace ServiceTuning {

/// An interstitial can be closed after this many real seconds: long enough to be seen, short
/// enough not to annoy (real time, so it also counts down over the paused game).
inline constexpr float kInterstitialCloseDelay = 3.0f;
/// A house rewarded video runs this many real seconds; the reward needs all of it.
inline constexpr float kRewardedVideoSeconds = 10.0f;
/// A house ad "loads" over this many real seconds, as a network fill would take a moment, so
/// the game sees availability change through the provider's events.
inline constexpr float kHouseAdLoadSeconds = 0.1f;

/// The analytics table keeps the newest this many events: years of play, a few megabytes at
/// most, where a phone's analytics service would have sent and forgotten them.
inline constexpr long long kKeptAnalyticsRows = 20000;

/// A remote-configuration fetch gives up after this long; the game never waits for it.
inline constexpr long kFetchTimeoutMs = 10000;
/// Connecting alone may take this long of it.
inline constexpr long kConnectTimeoutMs = 5000;
/// An answer larger than this is not a configuration (ours is well under a kilobyte).
inline constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
/// Remote speeds outside [0, 50] units per second would make monsters unplayable or invisible.
inline constexpr double kMaxRemoteSpeed = 50.0;
/// The rating popup comes after every 1 to 1000 completed levels (0 would divide by zero).
inline constexpr long long kMinRateEvery = 1;
inline constexpr long long kMaxRateEvery = 1000;
/// Remote texts longer than this are not reminder texts or day lists.
inline constexpr std::size_t kMaxRemoteText = 1000;

/// The cross-promotion's defaults (the settings file may change or clear them): our other
/// app, and the store's details page its package goes into, the same store as our own page.
inline constexpr const char* kOtherAppPackage = "com.pepperloft.sprout";
inline constexpr const char* kOtherAppStorePage = "https://play.google.com/store/apps/details";

}  // namespace ServiceTuning
