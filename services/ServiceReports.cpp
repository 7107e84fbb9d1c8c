/*
 * Prints the recorded analytics events and scheduled reminders of a data folder. Each report opens
 * the folder's database as a pinned connection, writes one line per record and closes the
 * connection again. `Close` also lifts the pin, so a report leaves no connection to its folder
 * behind.
 */
#include "services/ServiceReports.h"

#include <ostream>

#include "engine/store/PreferenceStore.h"
#include "services/Analytics.h"
#include "services/LocalNotifications.h"
#include "services/ServiceClock.h"
#include "services/ServiceDatabase.h"

namespace ServiceReports {

namespace {

// The store's own checks first: a damaged or foreign file is set aside, not read.
void OpenRecords(const std::filesystem::path& dataFolder) {
  // The store lives only for this function; the connection opened from its path outlasts it. If
  // the store is not persistent, the empty path opens a memory database without records.
  engine::PreferenceStore store(engine::PreferenceStore::FileIn(dataFolder));
  ServiceDatabase::OpenFile(store.IsPersistent() ? store.File() : std::filesystem::path());
}

// Part days are dropped: 90000 seconds gives "1 day" and 3600 gives "0 days".
std::string Days(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  return std::to_string(days) + (days == 1 ? " day" : " days");
}

}  // namespace

void PrintAnalytics(const std::filesystem::path& dataFolder, bool json, std::ostream& out) {
  OpenRecords(dataFolder);
  for (const Analytics::Row& row : Analytics::Rows()) {
    out << (json ? Analytics::FormatJson(row) : Analytics::FormatLine(row)) << '\n';
  }
  ServiceDatabase::Close();
}

}  // namespace ServiceReports

namespace ServiceReports {

void PrintNotifications(const std::filesystem::path& dataFolder, std::ostream& out) {
  OpenRecords(dataFolder);
  for (const LocalNotifications::Scheduled& entry : LocalNotifications::All()) {
    const LocalNotifications::Request& request = entry.request;
    out << ServiceClock::LocalTime(entry.ShowsAtMs()) << "  (" << Days(request.seconds) << " after "
        << ServiceClock::LocalTime(entry.scheduledAtMs) << ")  #" << request.identifier << "  "
        << request.content.title << ": " << request.content.body << '\n';
  }
  ServiceDatabase::Close();
}

}  // namespace ServiceReports
