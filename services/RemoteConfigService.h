#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/RemoteKeys.h"
#include "services/SourceFetch.h"

/// Our remote-configuration service. A fetch reads the configured source (ServiceSettings) on
/// a worker thread; its completion reaches the continuation on the main thread, in `Update`,
/// so the game never waits for the network. Values go through three stages as with any such
/// service: registered defaults, fetched values, and active values (the fetched ones once
/// `Activate` is called). Reads see the active value, else the default. Active values are kept
/// in the `remote_config` table of the store's database, so a later run starts with them.
class RemoteConfigService {
 public:
  /// How a fetch task ended.
  enum class TaskStatus { Completed, Faulted, Canceled };
  enum class LastFetchStatus { Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };
  struct Info {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FailureReason lastFetchFailureReason = FailureReason::None;
    /// Milliseconds since 1970: until when fetching is refused, and when the last fetch
    /// succeeded (0: never).
    std::int64_t throttledEndTimeMs = 0;
    std::int64_t fetchTimeMs = 0;
  };
  using Continuation = std::function<void(TaskStatus)>;

  RemoteConfigService();
  /// Cancels a fetch under way and waits for its thread (curl stops within moments).
  ~RemoteConfigService();
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  /// Registers the defaults (key to number).
  void SetDefaults(const nlohmann::json& defaults);
  /// Starts a fetch of the configured source; `then` runs on the main thread when it ends.
  /// Results younger than `cacheExpirySeconds` would be reused (we keep none: every fetch
  /// asks the source). A fetch asked for while another runs is refused as throttled.
  void FetchAsync(long cacheExpirySeconds, Continuation then);
  /// Ends the fetch under way as canceled.
  void Cancel();
  /// Main thread, each frame: hands a finished fetch to its continuation.
  void Update();
  bool Fetching() const { return worker_ != nullptr; }

  ConfigValue GetValue(std::string_view key) const;
  const Info& info() const { return info_; }
  /// The fetched values become the active ones (and are kept for later runs).
  void Activate();

 private:
  /// A fetch under way: the thread and what it found.
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    SourceFetchResult result;
    RemoteAnswer answer;
    std::string source;
    Continuation then;
  };
  /// Continuations ready to run (refused fetches), with their outcome.
  struct Ready {
    Continuation then;
    TaskStatus status;
  };
  void LoadActive();
  void SaveActive() const;
  void Finish(Worker& worker);

  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
  bool hasFetched_ = false;
  nlohmann::json active_ = nlohmann::json::object();
  Info info_;
  std::unique_ptr<Worker> worker_;
  std::vector<Ready> ready_;
};
