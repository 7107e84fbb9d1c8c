#pragma once

/// The names of the persisted progress keys (all integers unless noted).
namespace PrefKeys {
inline constexpr const char* kMode = "mode";
inline constexpr const char* kClassicScore = "CScore";
inline constexpr const char* kClassicCoin = "CCoin";
inline constexpr const char* kClassicLife = "CLife";
inline constexpr const char* kClassicMap = "CMap";
inline constexpr const char* kClassicLevel = "CLevel";
inline constexpr const char* kFirstRun = "FirstRun";
inline constexpr const char* kTrollCoin = "TrollCoin";
inline constexpr const char* kModernCoin = "ModernCoin";
inline constexpr const char* kMaxTrollPlayed = "maxTrollPlayed";
inline constexpr const char* kMaxOtherPlayed = "maxOtherPlayed";
inline constexpr const char* kOpenAll = "openAll";
inline constexpr const char* kNumSuccess = "NumSuccess";
inline constexpr const char* kRateUs = "RateUs";
inline constexpr const char* kLocalPush = "localpush";
/// A string: "1" shows the object carrying `ActiveMode`.
inline constexpr const char* kActiveModernMap = "ActiveModernMap";
}  // namespace PrefKeys

#include <string>

/// The lives figure of Troll level `level`: "TrollLive" followed by the decimal number.
inline std::string TrollLiveKey(int level) {
  return "TrollLive" + std::to_string(level);
}
