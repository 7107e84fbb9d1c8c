#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "level/GameMap.h"
#include "scene/GameScene.h"

// Heap allocations of this program, reported per iteration.
static std::atomic<long> allocations{0};
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  long before = allocations.load();
  for (auto _ : state) g.game->map().Load("Maps/level1_1");
  state.counters["allocs/iter"] = static_cast<double>(allocations.load() - before) /
                                  static_cast<double>(state.iterations());
  state.counters["objects"] = g.game->map().GameMapTransform->childCount();
}
BENCHMARK(BM_RebuildClassicLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// A steady frame of a built level: hub camera follow, countdown, physics, tweens, animation.
void BM_FrameOfBuiltLevel(benchmark::State& state) {
  Game g;
  g.game->StartLevel("classic:1-1");
  for (int i = 0; i < 120; ++i) g.scene->Frame(1.0f / 60);
  long before = allocations.load();
  for (auto _ : state) g.scene->Frame(1.0f / 60);
  state.counters["allocs/iter"] = static_cast<double>(allocations.load() - before) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfBuiltLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
