#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kSprites = 3000;
constexpr int kParticles = 200;

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] = static_cast<double>(testing_support::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

/// Moves its object a little every frame, as game objects do.
struct Drifter : engine::Component {
  Drifter() { SetCallbacks(kUpdate); }
  void Update() override {
    engine::Vec3 p = transform().localPosition();
    p.x += 0.01f;
    if (p.x > 8) p.x -= 16;
    transform().SetLocalPosition(p);
  }
};

/// A level-like scene: 3,000 sprites over three layers with mixed orders and depths spread over
/// the view, a camera, and (when asked) a quarter of them moving, 200 live particles and
/// animated sprites.
class BenchScene {
 public:
  BenchScene(bool busy, engine::RenderBackend* backend, int sprites = kSprites)
      : render(scene, backend) {
    scene.AddSystem(animation);
    scene.AddSystem(render);
    engine::SortingLayers::SetOrder({"Background", "Default", "Front"});
    int layers[] = {engine::SortingLayers::IdOf("Background"), engine::SortingLayers::kDefault,
                    engine::SortingLayers::IdOf("Front")};
    sprite = engine::Sprite::Whole(engine::Texture::Solid(32, 32, 0xC08040FF));
    other = engine::Sprite::Whole(engine::Texture::Solid(32, 32, 0x4080C0FF));
    clip = {"spin", {&sprite, &other}, 12, true};
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    for (int i = 0; i < sprites; ++i) {
      auto& object = scene.CreateObject("sprite");
      object.transform().SetPosition({static_cast<float>(i % 60) * 0.27f - 8,
                                      static_cast<float>(i / 60) * 0.2f - 5,
                                      static_cast<float>(i % 7)});
      auto& renderer = object.AddComponent<engine::SpriteRenderer>();
      renderer.sprite = i % 2 ? &sprite : &other;
      renderer.sortingLayer = layers[i % 3];
      renderer.sortingOrder = (i * 31) % 11 - 5;
      if (!busy) continue;
      if (i % 4 == 0) object.AddComponent<Drifter>();
      if (i % 10 == 0) {
        auto& animator = object.AddComponent<engine::SpriteAnimator>();
        animator.AddClip(clip);
        animator.Play("spin");
      }
    }
    if (busy) AddParticles();
    scene.Frame(1.0f / 60);
  }

  engine::Scene scene;
  engine::AnimationSystem animation{scene};
  engine::RenderSystem render;
  engine::Sprite sprite;
  engine::Sprite other;
  engine::AnimationClip clip;

 private:
  void AddParticles() {
    auto& particles = scene.CreateObject("fountain").AddComponent<engine::ParticleSystem>();
    particles.SetMaxParticles(kParticles);
    particles.loop = true;
    particles.burstCount = kParticles;
    particles.rate = 0;
    particles.duration = 10;
    particles.lifetime = 20;
    particles.Play();
  }
};

// Collecting and sorting the enabled renderers of a 3,000-sprite scene, from nothing.
void BM_BuildDrawListFromScratch(benchmark::State& state) {
  BenchScene bench(false, nullptr);
  engine::DrawList list;
  list.Build(bench.scene);
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    list.Clear();
    list.Build(bench.scene);
    benchmark::DoNotOptimize(list.items().data());
  }
  ReportAllocations(state, before);
  state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_BuildDrawListFromScratch);

// The same in a steady frame: the renderers are those of the last frame, so the last order is
// refreshed and checked.
void BM_BuildDrawList(benchmark::State& state) {
  BenchScene bench(false, nullptr);
  engine::DrawList list;
  list.Build(bench.scene);
  long before = testing_support::AllocationCount();
  for (auto _ : state) {
    list.Build(bench.scene);
    benchmark::DoNotOptimize(list.items().data());
  }
  ReportAllocations(state, before);
  state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_BuildDrawList);

// A whole headless frame: 750 moving objects, 300 animators, 200 particles, the draw list of
// 3,001 renderers.
void BM_HeadlessFrame(benchmark::State& state) {
  engine::HeadlessBackend headless;
  BenchScene bench(true, &headless);
  for (int i = 0; i < 120; ++i) bench.scene.Frame(1.0f / 60);  // past any warm-up growth
  long before = testing_support::AllocationCount();
  for (auto _ : state) bench.scene.Frame(1.0f / 60);
  ReportAllocations(state, before);
  state.counters["items"] = static_cast<double>(bench.render.drawList().items().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer into a 1280x720 surface (screenshot cost).
void BM_OffscreenFrame(benchmark::State& state) {
  engine::OffscreenBackend target;
  BenchScene bench(true, &target);
  for (int i = 0; i < 10; ++i) bench.scene.Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) bench.scene.Frame(1.0f / 60);
  ReportAllocations(state, before);
  state.counters["drawCalls"] = target.drawCalls();
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// Steady world text (20 texts, nothing else): cached textures, so frames neither render glyphs
// nor allocate.
void BM_TextFrame(benchmark::State& state) {
  engine::OffscreenBackend target;
  BenchScene bench(false, &target, 0);
  for (int i = 0; i < 20; ++i) {
    auto& text = bench.scene.CreateObject("text").AddComponent<engine::TextMesh>();
    text.text = i % 2 ? "引擎演示 Engine demo" : "分数 Score 12345";
    text.transform().SetPosition({-6.0f + i * 0.6f, 0, 0});
  }
  for (int i = 0; i < 10; ++i) bench.scene.Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (auto _ : state) bench.scene.Frame(1.0f / 60);
  ReportAllocations(state, before);
}
BENCHMARK(BM_TextFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
