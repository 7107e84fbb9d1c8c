#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The game's analytics: progression, ad, named and screen events, each appended with its
/// time and parameters to the `analytics` table of the store's database (see
/// ServiceDatabase), where `pepperloft --analytics` reads them back. A phone build would hand
/// the same calls to its analytics services. Main thread only.
class Analytics {
 public:
  /// Values of the game-analytics service's own enumerations.
  enum class ProgressionStatus { Start, Complete, Fail };
  enum class AdAction { Clicked, Show, FailedShow, Request };
  enum class AdType { RewardedVideo, Interstitial, Banner };

  /// A named event's parameter: a text or a whole number.
  using Value = std::variant<std::string, std::int64_t>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  /// One recorded event.
  struct Row {
    std::int64_t id = 0;
    /// Milliseconds since 1970 (UTC).
    std::int64_t atMs = 0;
    /// "progression", "ad", "event" or "screen".
    std::string kind;
    std::string name;
    /// The parameters as one JSON object.
    std::string params;
  };

  /// Starts the services (once; later calls do nothing).
  static void Initialize();
  static bool IsInitialized();

  /// A progression event: the status, the progression ("Classic") and the step ("Level_3").
  static void ProgressionEvent(ProgressionStatus status, std::string_view progression,
                               std::string_view step);
  /// An ad outcome, with the mediation network's name and the placement.
  static void AdEvent(AdAction action, AdType type, std::string_view network,
                      std::string_view placement);
  /// A named event with its parameters, names used exactly as given (trailing spaces kept).
  static void LogEvent(std::string_view name, const Parameters& parameters = {});
  static void ScreenView(std::string_view screen);

  /// How many of the newest events the table keeps (default: ServiceTuning's).
  static void KeepNewest(long long rows);

  /// Every recorded event in order (of the installed store's database).
  static std::vector<Row> Rows();
  /// "2026-12-25T04:30:00.123Z ad FailedShow ... {params}": one line of `--analytics`.
  static std::string FormatLine(const Row& row);
  /// One JSON object per row, for `--analytics-json`.
  static std::string FormatJson(const Row& row);

  static const char* Name(ProgressionStatus status);
  static const char* Name(AdAction action);
  static const char* Name(AdType type);

 private:
  static void Append(std::string_view kind, std::string_view name, const std::string& params);
};
