/*
 * Turns the configured list of day counts into scheduled notifications. The first start schedules
 * them and sets a preference that makes later starts do nothing, while a direct call to
 * `SetLocalPush` ignores that preference. Each rebuild clears the stored requests, parses the list
 * again and pairs each usable day with the text of its position.
 */
#include "services/LocalPush.h"

#include <charconv>
#include <cstdint>

#include "engine/log/Log.h"
#include "engine/store/Prefs.h"
#include "game/GameConfig.h"
#include "game/PrefKeys.h"
#include "services/LocalNotifications.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::string_view Trimmed(std::string_view text) {
  const char* space = " \t\r\n";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A decimal whole number, optionally signed and surrounded by spaces.
std::optional<int> ParseWhole(std::string_view text) {
  text = Trimmed(text);
  // `std::from_chars` accepts a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "3d" stops at the "d" and gives nothing, as does a number too
  // large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

void LocalPush::Start() {
  if (engine::Prefs::GetInt(PrefKeys::kLocalPush, 0) != 0) return;
  SetLocalPush();
  engine::Prefs::SetInt(PrefKeys::kLocalPush, 1);
}

std::string LocalPush::GetContent(int index) {
  switch (index) {
    case 0:
      return GameConfig::LocalPush1();
    case 1:
      return GameConfig::LocalPush2();
    case 2:
      return GameConfig::LocalPush3();
    case 3:
      return GameConfig::LocalPush4();
    case 4:
      return GameConfig::LocalPush5();
    default:
      return GameConfig::LocalPush6();
  }
}

std::vector<LocalPush::DayEntry> LocalPush::ParseDays(std::string_view list) {
  std::vector<DayEntry> entries;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    std::string_view entry = list.substr(start, comma - start);
    if (!entry.empty()) {
      std::optional<int> days = ParseWhole(entry);
      if (days && *days <= 0) days.reset();
      // Empty entries take no position but unusable ones do: "1,,x,7" gives positions 0, 1 and 2,
      // so 7 gets the third text.
      entries.push_back(DayEntry{static_cast<int>(entries.size()), days});
    }
    start = comma + 1;
  }
  return entries;
}

void LocalPush::SetLocalPush() {
  // Pending goes first: each call reads the clock anew, and in the other order a request falling
  // due between the two would escape both.
  LocalNotifications::RemoveAllPendingNotifications();
  LocalNotifications::RemoveAllDeliveredNotifications();
  for (const DayEntry& entry : ParseDays(GameConfig::NotificationDay())) {
    if (!entry.days) continue;
    LocalNotifications::Request request;
    // The day count is the identifier, so a repeated day replaces the earlier one: with "3,3" the
    // second text stays.
    request.identifier = std::to_string(*entry.days);
    request.content = {kTitle, GetContent(entry.position)};
    request.seconds = *entry.days * kSecondsPerDay;
    LocalNotifications::AddNotificationRequest(
        request, [id = request.identifier](bool success, const std::string& error) {
          if (success) {
            engine::Log::Info("Notification was successfully scheduled:" + id);
          } else {
            engine::Log::Warning(error);
          }
        });
  }
}
