#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace services_testing {

/// A tiny HTTP server on 127.0.0.1 at a port the system picks, for tests only: every request
/// gets the one answer set (status, body, and an optional delay before answering). It never
/// listens on any other address. Stopping it cuts a delayed answer short.
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    /// Milliseconds to wait before answering.
    int delayMs = 0;
  };

  explicit LoopbackHttpServer(Answer answer);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  /// "http://127.0.0.1:<port>/config.json".
  std::string Url() const;
  int requests() const { return requests_; }

  /// An address on 127.0.0.1 where nothing listens: connecting is refused.
  static std::string RefusedUrl();

 private:
  void Serve();
  void Respond(int connection);

  Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace services_testing
