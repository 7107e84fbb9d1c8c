#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "level/GameMap.h"
#include "scene/GameScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

/// The game scene on the built resources with a throwaway store.
struct Game {
  Game() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    auto file = std::filesystem::temp_directory_path() / "pepperloft-bench-prefs.sqlite";
    std::filesystem::remove(file);
    store = std::make_unique<engine::PreferenceStore>(file);
    engine::Prefs::Install(store.get());
    scene = std::make_unique<engine::Scene>();
    game = std::make_unique<GameScene>(*scene);
  }
  ~Game() {
    game.reset();
    scene.reset();
    engine::Prefs::Install(nullptr);
  }
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<GameScene> game;
};

// ResetMap + Load of a classic level with warm pools (the pools grow on the first build).
void BM_RebuildClassicLevel(benchmark::State& state) {
  Game g;
  g.game->StartLevel("classic:1-1");
  g.game->map().Load("Maps/level1_1");
  long before = testing_support::AllocationCount();
  for (auto _ : state) g.game->map().Load("Maps/level1_1");
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  state.counters["objects"] = g.game->map().GameMapTransform->childCount();
}
BENCHMARK(BM_RebuildClassicLevel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A steady frame of a built level: hub camera follow, countdown, physics, tweens, animation.
void BM_FrameOfBuiltLevel(benchmark::State& state) {
  Game g;
  g.game->StartLevel("classic:1-1");
  for (int i = 0; i < 120; ++i) g.scene->Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) g.scene->Frame(1.0f / 60);
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfBuiltLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
