#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kTile = 0.56f;
constexpr float kFrame = 1.0f / 60.0f;
// The busy stretch of 1-1: the brick row with its question block, the coin arc and the two
// walkers beyond (columns 52 to 66), walked on the floor under the bricks.
constexpr float kStretchStart = 54 * kTile;
constexpr float kStretchEnd = 64 * kTile;
constexpr float kFloorTop = -11.5f * kTile;

/// The game scene on 1-1 with a throwaway store; the hero runs right across the stretch and is
/// put back at its start whenever he reaches its end.
struct Game {
  Game() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    auto file = std::filesystem::temp_directory_path() / "pepperloft-bench-player.sqlite";
    std::filesystem::remove(file);
    store = std::make_unique<engine::PreferenceStore>(file);
    engine::Prefs::Install(store.get());
    scene = std::make_unique<engine::Scene>();
    game = std::make_unique<GameScene>(*scene);
    game->StartLevel("classic:1-1");
    hero().ButtonRightEnter();
    // The countdown would end the run in five minutes of game time; benchmarks run longer.
    game->hub().StopCountTime();
    Restart();
  }
  ~Game() {
    game.reset();
    scene.reset();
    engine::Prefs::Install(nullptr);
  }
  PlayerController& hero() { return game->hero(); }
  /// Back to the stretch's start, keeping the pools and casts warm. Protected, so the walkers
  /// coming the other way do not end the run.
  void Restart() {
    ++restarts;
    hero().transform().SetPosition({kStretchStart, kFloorTop + 0.05f, 0});
    hero().PlayerRigid->SetVelocity({0, 0});
    hero().IsProteced = true;
  }
  void KeepOnStretch() {
    if (hero().transform().position().x > kStretchEnd) Restart();
  }
  long restarts = 0;
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<GameScene> game;
};

/// Runs the stretch long enough for every pool the frames draw on (dust puffs, effects) to
/// have grown to what the steady state needs.
void WarmUp(Game& g) {
  for (int i = 0; i < 1500; ++i) {
    g.KeepOnStretch();
    g.scene->Frame(kFrame);
  }
}

void Report(benchmark::State& state, const Game& g, long before) {
  state.counters["allocs/frame"] =
      static_cast<double>(testing_support::AllocationCount() - before) /
      static_cast<double>(state.iterations());
  state.counters["playing"] = g.game->hero().IsPlaying ? 1 : 0;
  state.counters["restarts"] = static_cast<double>(g.restarts);
}

// The hero's own work for one frame: one physics-step hook and the frame update (input,
// running, ground, head, stomp and body searches), without the rest of the scene.
void BM_HeroFrame(benchmark::State& state) {
  Game g;
  WarmUp(g);
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    g.KeepOnStretch();
    g.hero().FixedUpdate();
    g.hero().Update();
  }
  Report(state, g, before);
}
BENCHMARK(BM_HeroFrame);

// A whole frame of the game scene (physics, monsters, camera, the hero) while the hero runs
// the stretch: the baseline the hero's share is read against.
void BM_SceneFrameWithHeroRunning(benchmark::State& state) {
  Game g;
  WarmUp(g);
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    g.KeepOnStretch();
    g.scene->Frame(kFrame);
  }
  Report(state, g, before);
}
BENCHMARK(BM_SceneFrameWithHeroRunning);

}  // namespace

BENCHMARK_MAIN();
