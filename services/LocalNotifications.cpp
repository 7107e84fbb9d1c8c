/*
 * Keeps notification requests as table rows and works out from the clock whether one is pending or
 * delivered; no column records it. Adding stamps a row with the current time, the two removals
 * compare its show time with now, and listing sorts by that same expression.
 */
#include "services/LocalNotifications.h"

#include <sqlite3.h>

#include "services/ServiceClock.h"
#include "services/ServiceDatabase.h"

namespace {

// The moment a request shows, in the table's terms.
constexpr const char* kShowsAt = "(scheduled_at + seconds * 1000)";

// `condition` is pasted into the SQL and must use ?1, which is bound to the current time. A
// request scheduled at 1000000 with 60 seconds shows at 1060000: at 1059999 it is pending, at
// 1060000 delivered.
void RemoveWhere(const std::string& condition) {
  ServiceStatement remove(ServiceDatabase::Handle(),
                          "DELETE FROM notifications WHERE " + std::string(kShowsAt) + condition);
  remove.Bind(1, static_cast<long long>(ServiceClock::NowMs()));
  remove.Run();
}

}  // namespace

void LocalNotifications::RemoveAllPendingNotifications() {
  RemoveWhere(" > ?1");
}

void LocalNotifications::RemoveAllDeliveredNotifications() {
  RemoveWhere(" <= ?1");
}

void LocalNotifications::AddNotificationRequest(const Request& request,
                                                const Completion& completion) {
  sqlite3* database = ServiceDatabase::Handle();
  ServiceStatement replaced(database, "DELETE FROM notifications WHERE identifier = ?1");
  replaced.Bind(1, request.identifier);
  ServiceStatement insert(database,
                          "INSERT INTO notifications(identifier, title, body, seconds, "
                          "scheduled_at) VALUES(?1, ?2, ?3, ?4, ?5)");
  insert.Bind(1, request.identifier)
      .Bind(2, request.content.title)
      .Bind(3, request.content.body)
      .Bind(4, static_cast<long long>(request.seconds))
      .Bind(5, static_cast<long long>(ServiceClock::NowMs()));
  // The delete must run first, or it would take the new row too; if it fails, the insert is not
  // tried.
  bool ok = replaced.Run() && insert.Run();
  // `completion` may be empty; otherwise it runs before this method returns.
  if (completion)
    completion(ok, ok ? "" : std::string("cannot keep the request: ") + sqlite3_errmsg(database));
}

// Delivered requests are listed too, until they are removed.
std::vector<LocalNotifications::Scheduled> LocalNotifications::All() {
  std::vector<Scheduled> all;
  ServiceStatement select(ServiceDatabase::Handle(),
                          "SELECT identifier, title, body, seconds, scheduled_at FROM "
                          "notifications ORDER BY " +
                              std::string(kShowsAt) + ", id");
  while (select.Step()) {
    all.push_back(Scheduled{
        Request{select.Text(0), Content{select.Text(1), select.Text(2)}, select.Integer(3)},
        select.Integer(4)});
  }
  return all;
}
