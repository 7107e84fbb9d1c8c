#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

/// The reminder notifications: one for each day count of `GameConfig.NotificationDay`, with
/// the reminder text of its position in the list. Scheduled once on the first start of the
/// game, and again by remote configuration after each fetch.
class LocalPush : public engine::Component {
 public:
  /// The title of every reminder: the game's name.
  static constexpr const char* kTitle = "Pepperloft";

  /// One entry of the day list, at its position (counted before any entry is skipped).
  struct DayEntry {
    int position = 0;
    /// The day count, or nothing when the entry is not a positive whole number.
    std::optional<int> days;
  };

  LocalPush() { SetCallbacks(0); }
  void Start() override;

  /// Replaces the whole schedule with the days and texts now in `GameConfig`.
  void SetLocalPush();
  /// The reminder text for position `index` of the day list: 0 to 4 pick texts 1 to 5, any
  /// other position text 6.
  static std::string GetContent(int index);
  /// The list split at commas, empty entries dropped, each entry parsed.
  static std::vector<DayEntry> ParseDays(std::string_view list);
};
