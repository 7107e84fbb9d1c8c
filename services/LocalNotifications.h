#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Our local-notification package. Requests are kept in the `notifications` table of the
/// store's database, each with the moment it was scheduled, so `pepperloft --notifications`
/// can list what would be shown and when; a phone build would hand them to the system. A
/// request with the identifier of one already scheduled replaces it.
class LocalNotifications {
 public:
  struct Content {
    std::string title;
    std::string body;
  };
  /// A request to show `content` `seconds` after it was added.
  struct Request {
    std::string identifier;
    Content content;
    std::int64_t seconds = 0;
  };
  /// A kept request, with when it was scheduled (ms since 1970) and so when it will show.
  struct Scheduled {
    Request request;
    std::int64_t scheduledAtMs = 0;
    std::int64_t ShowsAtMs() const { return scheduledAtMs + request.seconds * 1000; }
  };
  /// Success, or the error's full message.
  using Completion = std::function<void(bool success, const std::string& error)>;

  /// Removes the requests that have not been shown yet.
  static void RemoveAllPendingNotifications();
  /// Removes the ones whose time has come.
  static void RemoveAllDeliveredNotifications();
  static void AddNotificationRequest(const Request& request, const Completion& completion);
  /// Every kept request, soonest first.
  static std::vector<Scheduled> All();
};
