// The level loading path as a player's file takes it: read from a path, checked, built by the
// real game scene, then played for a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "scene/GameScene.h"

namespace {

constexpr int kFramesPlayed = 3;

/// One game for the whole run, as the program keeps one across levels.
struct Game {
  Game() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    engine::Prefs::Install(&store);
    scene = std::make_unique<engine::Scene>();
    game = std::make_unique<GameScene>(*scene);
    file = std::filesystem::temp_directory_path() /
           ("pepperloft-fuzz-level-" + std::to_string(getpid()) + ".json");
  }
  engine::PreferenceStore store;  // in memory
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<GameScene> game;
  std::filesystem::path file;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game* g = new Game();  // lives to the end of the process
  {
    std::ofstream out(g->file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Log::Clear();
  g->game->StartLevel("classic:" + g->file.string());
  for (int frame = 0; frame < kFramesPlayed; ++frame) g->scene->Frame(1.0f / 60.0f);
  return 0;
}
