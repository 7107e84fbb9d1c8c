/*
 * Times the physics engine's ray casts, box casts and fixed steps against a generated level of
 * stepped ground, blocks and coin triggers. Each benchmark builds its own Level from a fixed seed,
 * and the constructor syncs the world so that the shapes exist before the timed loop. The cast
 * benchmarks fire the same 1000 queries per iteration and report per query; the step benchmark
 * adds dynamic crates and lets them fall first. Allocation figures are differences of a running
 * counter, which keeps set-up out of them.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Vec2;

// Layers of the benchmark's level: ground, blocks and coins, as a level has them.
constexpr int kGroundLayer = 1;
// Worn by the falling crates only; the static block boxes go on kGroundLayer with the terrain.
constexpr int kBoxLayer = 2;
constexpr int kCoinLayer = 3;

constexpr float kTile = 0.56f;  // world units per tile
constexpr int kLevelWidth = 200;
constexpr int kLevelHeight = 15;
constexpr int kQueries = 1000;

/// A level's colliders: ground runs as stepped polygon outlines with gaps between them, rows of
/// block boxes above, and coin triggers.
struct Level {
  // The world is built from the scene, so scene has to be declared first; it then also outlives
  // the world.
  engine::Scene scene;
  engine::PhysicsWorld world{scene};
  int blocks = 0;

  Level() {
    std::mt19937 random(7);
    int column = 0;
    while (column < kLevelWidth) {
      // Runs are 12 to 25 tiles long, cut short at the level's right edge: at column 190 a draw of
      // 20 becomes 10.
      int run = std::min(12 + static_cast<int>(random() % 14), kLevelWidth - column);
      AddGroundRun(column, run, random);
      column += run + 2 + static_cast<int>(random() % 3);  // a gap to jump
    }
    for (int i = 0; i < 320; ++i) {
      int x = static_cast<int>(random() % kLevelWidth);
      int y = 6 + static_cast<int>(random() % 6);
      AddBox(x, y, false, kGroundLayer);
    }
    for (int i = 0; i < 120; ++i) {
      AddBox(static_cast<int>(random() % kLevelWidth), 5 + static_cast<int>(random() % 8), true,
             kCoinLayer);
    }
    world.SyncTransforms();  // build every shape before measuring
  }

  // Builds one run as a single polygon in coordinates local to its left end; the object's position
  // then moves it to its column.
  void AddGroundRun(int column, int run, std::mt19937& random) {
    // Bottom edge, then the stepped top surface from right to left (counter-clockwise).
    std::vector<Vec2> outline = {{0, 0}, {static_cast<float>(run) * kTile, 0}};
    int height = 2 + static_cast<int>(random() % 3);
    for (int x = run; x > 0;) {
      // Capping the width at the tiles left makes x land exactly on 0, so the last point sits
      // above the first and closes the outline. With run 12, height 3 and width 4, this pass adds
      // (12, 3) and (8, 3) in tiles, and the next starts at x = 8.
      int width = std::min(2 + static_cast<int>(random() % 4), x);
      outline.push_back({static_cast<float>(x) * kTile, static_cast<float>(height) * kTile});
      x -= width;
      outline.push_back({static_cast<float>(x) * kTile, static_cast<float>(height) * kTile});
      height = std::clamp(height + static_cast<int>(random() % 3) - 1, 1, 4);
    }
    auto& ground = scene.CreateObject("Ground");
    ground.SetLayer(kGroundLayer);
    ground.transform().SetPosition({static_cast<float>(column) * kTile, 0, 0});
    ground.AddComponent<engine::PolygonCollider>().SetPoints(std::move(outline));
  }

  void AddBox(int x, int y, bool trigger, int layer) {
    auto& object = scene.CreateObject(trigger ? "Coin" : "Block");
    object.SetLayer(layer);
    // The half tile moves the object to the middle of its cell: cell (3, 6) becomes (1.96, 3.64)
    // in world units.
    object.transform().SetPosition(
        {(static_cast<float>(x) + 0.5f) * kTile, (static_cast<float>(y) + 0.5f) * kTile, 0});
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({kTile, kTile});
    box.SetTrigger(trigger);
    ++blocks;
  }
};

struct Query {
  Vec2 origin;
  Vec2 direction;
};

std::vector<Query> MakeQueries() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, kLevelWidth * kTile);
  std::uniform_real_distribution<float> y(0, kLevelHeight * kTile);
  std::uniform_real_distribution<float> d(-1, 1);
  std::vector<Query> queries;
  // The fixed y of -1 points every query downwards, at most 45 degrees off vertical; the
  // directions are not unit length.
  for (int i = 0; i < kQueries; ++i) queries.push_back({{x(random), y(random)}, {d(random), -1}});
  return queries;
}

// Expects before to be the allocation count read after set-up, just ahead of the loop. Each
// iteration ran kQueries casts, so 50 iterations divide by 50,000.
void ReportPerQuery(benchmark::State& state, long before) {
  double queries = static_cast<double>(state.iterations()) * kQueries;
  state.counters["allocs/query"] =
      static_cast<double>(testing_support::AllocationCount() - before) / queries;
  state.SetItemsProcessed(static_cast<int64_t>(queries));
}

void BM_Raycast1000(benchmark::State& state) {
  Level level;
  std::vector<Query> queries = MakeQueries();
  int hits = 0;
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    for (const Query& q : queries)
      hits += static_cast<bool>(engine::Physics::Raycast(q.origin, q.direction, 5.0f));
  }
  ReportPerQuery(state, before);
  state.counters["hit rate"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
  state.counters["colliders"] = level.world.colliderCount();
}
BENCHMARK(BM_Raycast1000);

void BM_BoxCast1000(benchmark::State& state) {
  Level level;
  std::vector<Query> queries = MakeQueries();
  int hits = 0;
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    for (const Query& q : queries) {
      hits +=
          static_cast<bool>(engine::Physics::BoxCast(q.origin, {0.5f, 0.8f}, 0, q.direction, 3.0f));
    }
  }
  ReportPerQuery(state, before);
  state.counters["hit rate"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_BoxCast1000);

void BM_BoxCastAll1000(benchmark::State& state) {
  Level level;
  std::vector<Query> queries = MakeQueries();
  std::vector<engine::RaycastHit> hits;
  long before = 0;
  bool warm = false;
  for (auto _ : state) {
    for (const Query& q : queries) {
      engine::Physics::BoxCastAll(q.origin, {0.5f, 0.8f}, 0, q.direction, 3.0f,
                                  engine::Layers::kAll, hits);
    }
    // hits lives outside the loop to keep its capacity, and the counter is read only after one
    // full round.
    if (!warm) {  // the result vector grows in the first round only
      warm = true;
      before = testing_support::AllocationCount();
    }
  }
  // The first round is left out, so 50 iterations give 49,000 queries. A run of a single iteration
  // gives 0, and the counter is then set to 0 instead of dividing by it.
  double measured = static_cast<double>(state.iterations() - 1) * kQueries;
  state.counters["allocs/query"] =
      measured > 0 ? static_cast<double>(testing_support::AllocationCount() - before) / measured
                   : 0;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kQueries);
}
BENCHMARK(BM_BoxCastAll1000);

/// 300 dynamic crates dropped in columns over the level, one fixed step per iteration.
void BM_Step300Bodies(benchmark::State& state) {
  Level level;
  for (int i = 0; i < 300; ++i) {
    auto& crate = level.scene.CreateObject("Crate");
    crate.SetLayer(kBoxLayer);
    // Three layers of 100 crates, spaced so that none touch at the start. Crate 205 is column 5 of
    // layer 2: x is 11 tiles (6.16) and y is 19 tiles (10.64).
    float x = (static_cast<float>(i % 100) * 2.0f + 1.0f) * kTile;
    float y =
        (static_cast<float>(kLevelHeight) + 1.0f + static_cast<float>(i / 100) * 1.5f) * kTile;
    crate.transform().SetPosition({x, y, 0});
    crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<engine::BoxCollider>().SetSize({0.45f, 0.45f});
  }
  // Two simulated seconds run untimed, so the work of adding the crates does not count towards the
  // measured steps.
  for (int i = 0; i < 100; ++i) level.world.PhysicsStep(0.02f);  // falling and landing
  long before = testing_support::AllocationCount();
  for (auto _ : state) level.world.PhysicsStep(0.02f);
  state.counters["allocs/step"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  state.counters["bodies"] = level.world.bodyCount();
}
BENCHMARK(BM_Step300Bodies);

}  // namespace

BENCHMARK_MAIN();
