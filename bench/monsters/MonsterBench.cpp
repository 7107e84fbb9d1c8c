#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "monsters/Monster2.h"
#include "monsters/Monster9.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Long enough for the flyer's three drops, two plant cycles and every pool to warm up.
constexpr int kWarmUpFrames = 30 * 60;

/// The game scene on the built resources with a throwaway store, playing a monster fixture.
struct Game {
  explicit Game(const char* fixture) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    auto file = std::filesystem::temp_directory_path() / "pepperloft-bench-monsters.sqlite";
    std::filesystem::remove(file);
    store = std::make_unique<engine::PreferenceStore>(file);
    engine::Prefs::Install(store.get());
    scene = std::make_unique<engine::Scene>();
    game = std::make_unique<GameScene>(*scene);
    game->StartLevel(std::string("classic:") + PEPPERLOFT_FIXTURE_DIR + "/monsters/" + fixture +
                     ".json");
    // No time-out and no harm from the walkers: the frame stays the same frame.
    game->hub().TimePlay = 1 << 20;
    game->hero().IsProteced = true;
  }
  ~Game() {
    game.reset();
    scene.reset();
    engine::Prefs::Install(nullptr);
  }
  /// Wakes everything in the level at once.
  void WakeAll() {
    engine::GameObject& zone = scene->CreateObject("ActiveEverywhere", nullptr, false);
    zone.SetTag("Active");
    zone.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({1000, 100});
    box.SetTrigger(true);
    zone.SetActive(true);
  }
  /// Two stomps each: every shell walker spins.
  void KickShells() {
    for (engine::Transform* child : game->map().GameMapTransform->children()) {
      if (auto* shell = child->gameObject().GetComponent<Monster2>()) {
        shell->KillMonsterMode1();
        shell->KillMonsterMode1();
      }
    }
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene->Frame(kFrame);
  }
  std::unique_ptr<engine::PreferenceStore> store;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<GameScene> game;
};

void Measure(benchmark::State& state, Game& g) {
  long before = testing_support::AllocationCount();
  for (auto _ : state) g.scene->Frame(kFrame);
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  state.counters["objects"] = g.game->map().GameMapTransform->childCount();
}

// The baseline: a frame of a fixture level with a floor, three blocks and no monster.
void BM_FrameOfEmptyFloor(benchmark::State& state) {
  Game g("walk");
  g.Run(kWarmUpFrames);
  Measure(state, g);
}
BENCHMARK(BM_FrameOfEmptyFloor)->Unit(benchmark::kMicrosecond);

// 60 awake walkers pacing, 3 shells spinning, 5 plants rising and sinking, the flying spawner
// riding with the camera (its drops included).
void BM_FrameOfMonsterCrowd(benchmark::State& state) {
  Game g("crowd");
  g.Run(1);
  g.WakeAll();
  g.KickShells();
  g.Run(kWarmUpFrames);
  Measure(state, g);
  // What the frame held: the walkers still walking, the shells still spinning, the drops.
  int walkers = 0, spinning = 0;
  for (engine::Transform* child : g.game->map().GameMapTransform->children()) {
    engine::GameObject& object = child->gameObject();
    auto* monster = object.GetComponent<MonsterBase>();
    if (!monster || !monster->IsLive || !monster->IsActive) continue;
    if (auto* shell = object.GetComponent<Monster2>()) {
      spinning += shell->_isRotate ? 1 : 0;
    } else if (object.name() == "Mon1") {
      ++walkers;
    }
  }
  state.counters["walkers"] = walkers;
  state.counters["spinning"] = spinning;
  state.counters["dropped"] = static_cast<double>(Monster9::Instance->Monsters.size());
}
BENCHMARK(BM_FrameOfMonsterCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
