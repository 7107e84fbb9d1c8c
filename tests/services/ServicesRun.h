#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "scene/GameScene.h"
#include "services/RemoteConfig.h"
#include "services/ServiceSettings.h"

namespace services_testing {

/// One run of the game on a data folder (the real scene, headless), with the service
/// settings given: several runs on the same folder are what a player's restarts are.
class ServicesRun {
 public:
  ServicesRun(const std::filesystem::path& folder, const ServiceSettings& settings) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    ServiceSettings::Install(settings);
    store_ = std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::FileIn(folder));
    engine::Prefs::Install(store_.get());
    scene_ = std::make_unique<engine::Scene>();
    game_ = std::make_unique<GameScene>(*scene_);
  }
  ~ServicesRun() {
    game_.reset();
    scene_.reset();
    engine::Prefs::Install(nullptr);
    ServiceSettings::Install(ServiceSettings());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene_->Frame(1.0f / 60.0f);
  }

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
  engine::Scene& scene() { return *scene_; }
  GameScene& game() { return *game_; }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<GameScene> game_;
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
