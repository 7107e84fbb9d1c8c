#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "services/RemoteConfig.h"
#include "services/ServiceSettings.h"
#include "tests/support/GameHarness.h"

namespace services_testing {

/// One run of the game on a data folder (the real scene, headless), with the service
/// settings given: several runs on the same folder are what a player's restarts are.
class ServicesRun : public testing_support::GameHarness {
 public:
  ServicesRun(const std::filesystem::path& folder, const ServiceSettings& settings)
      : GameHarness(testing_support::GameOptions().StoredIn(folder).WithServices(settings)) {}

  void Frames(int count) { Run(count); }

  /// Runs frames until the start-up chain has ended (a fetch completed, failed or was
  /// canceled, or the suite was found unusable), yielding the processor between frames.
  /// Bounded: a chain that never ends fails the test instead of hanging it.
  bool FinishChain() {
    using Clock = std::chrono::steady_clock;
    const auto limit = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < limit) {
      Frames(1);
      if (ChainEnded()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  static bool ChainEnded() {
    for (const char* end : {"Fetch completed successfully!", "Fetch encountered an error.",
                            "Fetch canceled.", "Could not resolve all cloud suite dependencies"}) {
      if (engine::Log::Contains(end)) return true;
    }
    return false;
  }

  RemoteConfig& remote() { return *RemoteConfig::Instance; }
};

/// A fetch timeout that a loopback answer never comes near, however loaded the machine; below
/// FinishChain's bound, so a fetch that does time out still ends the chain in time.
inline constexpr long kAnswerTimeoutMs = 15000;

/// The settings of a run fetching from `source`, giving up after `timeoutMs`.
inline ServiceSettings RemoteFrom(const std::string& source, long timeoutMs = kAnswerTimeoutMs) {
  ServiceSettings settings;
  settings.remoteConfig = source;
  settings.fetchTimeoutMs = timeoutMs;
  return settings;
}

}  // namespace services_testing
