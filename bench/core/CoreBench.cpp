/*
 * Measures the time and the heap allocations of scene frames, pool cycles and running tweens. Each
 * benchmark builds its scene, does one warm-up round, notes the allocation count and only then
 * enters the timed loop, so set-up costs stay out of both figures.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Templates.h"
#include "engine/tween/Tween.h"
#include "tests/support/AllocationCounter.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

// Call after the timed loop, with a count taken just before it: the difference is divided by the
// iterations run.
void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

// A whole frame of a scene with 10,000 active components that have an Update.
void BM_FrameWithComponents(benchmark::State& state) {
  engine::Scene scene;
  for (int i = 0; i < state.range(0); ++i) scene.CreateObject("o").AddComponent<Spinner>();
  scene.Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) scene.Frame(1.0f / 60);
  ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000);

void BM_PoolSpawnRecycle(benchmark::State& state) {
  engine::Templates::Register("Bench", [](engine::Scene& scene) -> engine::GameObject& {
    // Built inactive, so the template's objects do not run before they are spawned.
    auto& object = scene.CreateObject("b", nullptr, false);
    object.AddComponent<Spinner>();
    return object;
  });
  engine::Scene scene;
  engine::ObjectPool pool(scene);
  auto& parent = scene.CreateObject("parent");
  pool.CreatePool("Bench", 64);
  std::vector<engine::GameObject*> live;
  // Room for a whole cycle, and clear() keeps it, so the list itself adds no allocations to the
  // count.
  live.reserve(64);
  auto cycle = [&] {
    for (int i = 0; i < 64; ++i) {
      live.push_back(pool.Spawn("Bench", &parent.transform(), engine::Vec3{float(i), 0, 0}));
    }
    // Returning all 64 lets the next cycle draw on the pool again, whose size matches.
    for (auto* object : live) pool.Recycle(*object);
    live.clear();
  };
  cycle();
  scene.Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) cycle();
  ReportAllocations(state, before);
  // One item is a spawn together with its recycle.
  state.SetItemsProcessed(state.iterations() * 64);
  // The template registry outlives this function, so the entry is removed here.
  engine::Templates::Clear();
}
BENCHMARK(BM_PoolSpawnRecycle);

// 500 running tweens advanced for one frame.
void BM_TweenFrame(benchmark::State& state) {
  engine::Scene scene;
  engine::TweenEngine tweens(scene);
  for (int i = 0; i < 500; ++i) {
    auto& t = scene.CreateObject("t").transform();
    // Endless loops keep all 500 running; a single one-second pass would be over after about 60
    // frames, and the rest would time an idle engine.
    engine::Tween::MoveX(t, 100, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  scene.Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) scene.Frame(1.0f / 60);
  ReportAllocations(state, before);
}
BENCHMARK(BM_TweenFrame);

}  // namespace

BENCHMARK_MAIN();
