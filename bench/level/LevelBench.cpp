#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

/// The game scene on the built resources with a throwaway store.
struct Game {
  Game() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    // Its own file: several copies of the benchmark may run on one machine.
    auto file = std::filesystem::temp_directory_path() /
                ("pepperloft-bench-prefs-" + std::to_string(::getpid()) + ".sqlite");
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
    std::filesystem::path file = store->File();
    store.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(file.string() + suffix);
    }
  }
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<GameScene> game;
};

// Rebuilds as the game meets them: each after a frame of play (not timed) whose physics step
// empties the physics world's list of moved shapes, as every frame does. Without it each
// rebuild would search a list grown by all the rebuilds before it. Allocations are counted
// in the rebuilds only.
template <class Rebuild>
void TimeRebuilds(benchmark::State& state, Game& g, Rebuild rebuild) {
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    g.scene->Frame(engine::Time::fixedDeltaTime());
    state.ResumeTiming();
    long before = testing_support::AllocationCount();
    rebuild();
    allocations += testing_support::AllocationCount() - before;
  }
  state.counters["allocs/iter"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["objects"] = g.game->map().GameMapTransform->childCount();
}

// ResetMap + Load of a classic level with warm pools (the pools grow on the first build).
void BM_RebuildClassicLevel(benchmark::State& state) {
  Game g;
  g.game->StartLevel("classic:1-1");
  g.game->map().Load("Maps/level1_1");
  TimeRebuilds(state, g, [&] { g.game->map().Load("Maps/level1_1"); });
}
BENCHMARK(BM_RebuildClassicLevel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Level 1-2 laid side by side `copies` times (tiles, monsters and ground), as one file.
std::filesystem::path ScaledLevel(int copies) {
  std::ifstream in(std::filesystem::path(PEPPERLOFT_ASSET_DIR) / "Maps" / "level1_2.json");
  nlohmann::json level = nlohmann::json::parse(in);
  const int width = level["width"].get<int>();
  const int height = level["height"].get<int>();
  constexpr double kTilePixels = 56;
  for (nlohmann::json& layer : level["layers"]) {
    if (layer.contains("data")) {
      nlohmann::json wide = nlohmann::json::array();
      for (int row = 0; row < height; ++row) {
        for (int copy = 0; copy < copies; ++copy) {
          for (int column = 0; column < width; ++column)
            wide.push_back(layer["data"][row * width + column]);
        }
      }
      layer["data"] = wide;
    }
    if (layer.contains("objects")) {
      nlohmann::json all = nlohmann::json::array();
      for (int copy = 0; copy < copies; ++copy) {
        for (nlohmann::json object : layer["objects"]) {
          object["x"] = object["x"].get<double>() + copy * width * kTilePixels;
          all.push_back(object);
        }
      }
      layer["objects"] = all;
    }
  }
  level["width"] = width * copies;
  auto path = std::filesystem::temp_directory_path() /
              ("pepperloft-bench-1-2x" + std::to_string(copies) + ".json");
  std::ofstream(path) << level.dump();
  return path;
}

// Reading the text of a level 1, 10 and 100 times the size of 1-2 into the JSON tree, and
// walking every tile id of it, as the level builder does before it builds anything.
void BM_ParseScaledLevel(benchmark::State& state) {
  const auto path = ScaledLevel(static_cast<int>(state.range(0)));
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::int64_t sum = 0;
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
    for (engine::JsonNode layer : parsed.root["layers"]) {
      for (engine::JsonNode id : layer["data"]) sum += id.AsInt64();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
  std::filesystem::remove(path);
}
BENCHMARK(BM_ParseScaledLevel)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Building, rebuilding and tearing down a level 1, 10 and 100 times the size of 1-2: each
// should grow in proportion to the number of objects.
void BM_BuildScaledLevel(benchmark::State& state) {
  const auto path = ScaledLevel(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Game g;
    g.game->map().Mode = GameMode::Classic;
    auto start = std::chrono::steady_clock::now();
    g.game->map().LoadFile(path);
    auto built = std::chrono::steady_clock::now();
    // A frame between, as in the game (see TimeRebuilds), not timed.
    g.scene->Frame(engine::Time::fixedDeltaTime());
    auto played = std::chrono::steady_clock::now();
    const long allocationsBefore = testing_support::AllocationCount();
    g.game->map().LoadFile(path);
    state.counters["rebuild_allocs"] =
        static_cast<double>(testing_support::AllocationCount() - allocationsBefore);
    auto rebuilt = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame) g.scene->Frame(1.0f / 60);
    auto framesDone = std::chrono::steady_clock::now();
    state.counters["objects"] = g.game->map().GameMapTransform->childCount();
    g.game.reset();
    g.scene.reset();
    auto gone = std::chrono::steady_clock::now();
    auto ms = [](auto from, auto to) {
      return std::chrono::duration<double, std::milli>(to - from).count();
    };
    state.counters["build_ms"] = ms(start, built);
    state.counters["rebuild_ms"] = ms(played, rebuilt);
    state.counters["frame_ms"] = ms(rebuilt, framesDone) / 10;
    state.counters["teardown_ms"] = ms(framesDone, gone);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_BuildScaledLevel)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Frames of steady play: a minute of the level with the hero standing at its start, well
// inside the time limit (a longer run would time the death and the game-over popup instead).
constexpr int kSteadyFrames = 60 * 60;
constexpr int kWarmUpFrames = 60;

void SteadyFrames(benchmark::State& state, const char* level) {
  Game g;
  g.game->StartLevel(level);
  for (int i = 0; i < kWarmUpFrames; ++i) g.scene->Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) g.scene->Frame(1.0f / 60);
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  if (!PlayerController::Instance || !PlayerController::Instance->IsPlaying) {
    state.SkipWithError("the hero was no longer in play: not steady frames");
  }
}

// A steady frame of a built level: hub camera follow, countdown, physics, tweens, animation.
// Level 1-4: its hero can stand at the start for a minute (in 1-1 a monster reaches him).
void BM_FrameOfBuiltLevel(benchmark::State& state) {
  SteadyFrames(state, "classic:1-4");
}
BENCHMARK(BM_FrameOfBuiltLevel)->Unit(benchmark::kMicrosecond)->Iterations(kSteadyFrames);

// Modern levels 3 (every kind of moving platform, saws, a chain and a skeleton) and 37 (the
// most tiles and objects of all): a rebuild with warm pools, and a steady frame with their
// platforms, saws and chains on the move.
void BM_RebuildModernLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Game g;
  g.game->StartLevel("modern:" + std::to_string(level));
  g.game->map().LoadOtherMap(level);
  TimeRebuilds(state, g, [&] { g.game->map().LoadOtherMap(level); });
}
BENCHMARK(BM_RebuildModernLevel)
    ->Arg(3)
    ->Arg(37)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The same rebuilds with every tile laid again (ResetMap first forgets the standing tiles), as
// a build of a level other than the last one does.
void BM_RebuildModernLevelLayingTiles(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Game g;
  g.game->StartLevel("modern:" + std::to_string(level));
  g.game->map().ResetMap();
  g.game->map().LoadOtherMap(level);
  TimeRebuilds(state, g, [&] {
    g.game->map().ResetMap();
    g.game->map().LoadOtherMap(level);
  });
}
BENCHMARK(BM_RebuildModernLevelLayingTiles)
    ->Arg(3)
    ->Arg(37)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Modern 2 and 3 in turn with warm pools: each build reads and parses its file (a rebuild of
// the same level reuses the file read last).
void BM_SwitchModernLevel(benchmark::State& state) {
  Game g;
  g.game->StartLevel("modern:3");
  g.game->map().LoadOtherMap(2);
  g.game->map().LoadOtherMap(3);
  int level = 2;
  TimeRebuilds(state, g, [&] {
    g.game->map().LoadOtherMap(level);
    level = 5 - level;
  });
}
BENCHMARK(BM_SwitchModernLevel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_FrameOfModernLevel(benchmark::State& state) {
  SteadyFrames(state, ("modern:" + std::to_string(state.range(0))).c_str());
}
BENCHMARK(BM_FrameOfModernLevel)
    ->Arg(3)
    ->Arg(37)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteadyFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
