#include "app/Program.h"

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/core/Scene.h"
#include "engine/input/InputSession.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"

#ifndef PEPPERLOFT_ASSET_DIR
#define PEPPERLOFT_ASSET_DIR "assets"
#endif

namespace app {

namespace {
// Headless runs use a fixed frame time so that the same inputs give the same run, bit for bit.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

volatile std::sig_atomic_t quitRequested = 0;
void RequestQuit(int) {
  quitRequested = 1;
}
}  // namespace

Program::Program(Options options) : options_(std::move(options)) {}

Program::~Program() {
  scene_.reset();
  engine::Prefs::Install(nullptr);
}

bool Program::Setup() {
  std::filesystem::path dataFolder = engine::DataFolder::Resolve(
      options_.dataDir.empty() ? std::nullopt
                               : std::optional<std::filesystem::path>(options_.dataDir));
  store_ = std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::FileIn(dataFolder));
  engine::Prefs::Install(store_.get());

  uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
  engine::Random::Seed(seed);
  // After seeding: a replay re-seeds with its recorded seed, a recording stores this one.
  input_ =
      engine::InputSession::Open({options_.recordFile, options_.replayFile, options_.headless});
  if (!input_) return false;

  std::string assets = options_.assetsDir.empty() ? PEPPERLOFT_ASSET_DIR : options_.assetsDir;
  if (!std::filesystem::is_directory(assets)) {
    engine::Log::Warning("Resource root '" + assets + "' does not exist.");
  }
  engine::Resources::SetRoot(assets);
  return true;
}

void Program::BuildScene() {
  scene_ = std::make_unique<engine::Scene>();
  scene_->AddSystem(input_->system());
}

void Program::RunHeadless() {
  for (uint64_t frame = 0; options_.frames == 0 || frame < options_.frames; ++frame) {
    if (quitRequested) break;
    std::optional<float> frameTime = input_->NextFrameTime(kHeadlessFrameTime);
    if (!frameTime) break;  // a replay has fed all its frames
    scene_->Frame(*frameTime);
  }
}

int Program::Run() {
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  if (!Setup()) return 1;
  BuildScene();
  RunHeadless();
  return 0;
}

}  // namespace app
