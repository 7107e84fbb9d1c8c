#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScrollingBackground.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

// Two sheets and what the scene draws with them.
struct Art {
  std::shared_ptr<engine::Sprite> white = SolidSprite(4, 4, kWhite);
  std::shared_ptr<engine::Sprite> green = SolidSprite(6, 6, kGreen);
  std::shared_ptr<engine::Sprite> tile = SolidSprite(10, 10, kBlue);
  std::shared_ptr<engine::Sprite> sky = SolidSprite(16, 9, 0x80A0C0FF);
};

engine::SpriteRenderer& AddSprite(engine::Scene& scene, const engine::Sprite& sprite,
                                  engine::Vec3 at, int order, engine::Color color) {
  auto& object = scene.CreateObject("Sprite");
  object.transform().SetPosition(at);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = &sprite;
  renderer.sortingOrder = order;
  renderer.color = color;
  return renderer;
}

// A mixed scene: a scrolled background, a floor of tiles, sprites of two sheets stacked so
// that only the right order shows the right colours, and particles over them.
void BuildMixedScene(engine::Scene& scene, const Art& art) {
  auto& backdrop = scene.CreateObject("Background");
  backdrop.transform().SetPosition({0, 0, 5});
  auto& background = backdrop.AddComponent<engine::ScrollingBackground>();
  background.sprite = art.sky.get();
  background.size = {16, 9};
  background.offset = 0.3f;
  background.sortingOrder = -10;
  // Tiles, static, with a moving sprite of the same sheet between two runs of them.
  for (int column = 0; column < 16; ++column) {
    AddSprite(scene, *art.tile, {-7.5f + column, -4, 0}, 0, engine::Color::White()).isStatic = true;
    if (column == 7) AddSprite(scene, *art.tile, {0.3f, -3.5f, 0}, 0, engine::Color(1, 0, 1));
  }
  // White-sheet red, then green sheet, then white-sheet blue, each over the last: merging the
  // two white-sheet quads into one call ahead of the green one would show green on top.
  for (int i = 0; i < 5; ++i) {
    float x = -6.0f + i * 2.5f;
    AddSprite(scene, *art.white, {x, 0, 0}, 1, engine::Color(1, 0, 0));
    AddSprite(scene, *art.green, {x + 0.2f, 0.2f, 0}, 2, engine::Color::White());
    AddSprite(scene, *art.white, {x + 0.4f, 0.4f, 0}, 3, engine::Color(0, 0, 1));
    // Same order, different depths: the nearer (smaller z) one is drawn later.
    AddSprite(scene, *art.white, {x, 2.5f, -1}, 4, engine::Color(1, 1, 0));
    AddSprite(scene, *art.green, {x + 0.2f, 2.7f, 1}, 4, engine::Color::White());
  }
  auto& sparks = scene.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
  sparks.sprite = art.white.get();
  sparks.sortingOrder = 5;
  sparks.burstCount = 12;
  sparks.rate = 0;
  sparks.Simulate(0.2f);
}

TEST(Batching, AMixedSceneDrawsTheSamePictureThroughTheArtTargetAsStraight) {
  Art art;
  engine::OffscreenBackend straight(160, 90);
  engine::OffscreenBackend viaTarget(160, 90);
  for (engine::OffscreenBackend* target : {&straight, &viaTarget}) {
    engine::Scene scene;
    engine::RenderSystem render(scene, target);
    // At 10 art pixels per unit the art's resolution is the view's: the pictures must match,
    // static batches, sheets shared across sorting orders and all.
    if (target == &viaTarget) render.SetArtPixelsPerUnit(10);
    scene.AddSystem(render);
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.halfHeight = 4.5f;
    camera.background = engine::Color::FromBytes(0x20, 0x40, 0x60);
    BuildMixedScene(scene, art);
    scene.Frame(1.0f / 60);
    scene.RemoveSystem(render);
  }
  int differing = 0;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 160; ++x) differing += straight.PixelAt(x, y) != viaTarget.PixelAt(x, y);
  }
  EXPECT_EQ(differing, 0);
  // The stack shows its top: blue over green over red, yellow over green.
  EXPECT_EQ(ColorText(viaTarget.PixelAt(23, 41)), ColorText(0x0000FFFF));
  EXPECT_EQ(ColorText(viaTarget.PixelAt(18, 45)), ColorText(0xFF0000FF));
  EXPECT_EQ(ColorText(viaTarget.PixelAt(20, 20)), ColorText(0xFFFF00FF));
  EXPECT_EQ(ColorText(viaTarget.PixelAt(24, 17)), ColorText(kGreen));
}

TEST_F(OffscreenScene, QuadsOfOneSheetInARowAreOneDrawCall) {
  auto tile = SolidSprite(10, 10, kBlue);
  auto other = SolidSprite(10, 10, kRed);
  for (int column = 0; column < 16; ++column) {
    for (int row = 0; row < 4; ++row) {
      Object({-7.5f + column, -4.0f + row}).AddComponent<engine::SpriteRenderer>().sprite =
          tile.get();
    }
  }
  RenderFrame();
  EXPECT_EQ(target.drawCalls(), 1) << "64 tiles of one sheet";
  // A sprite of another sheet drawn between them splits the run in two, never reorders it.
  auto& between = Object({0, 0}).AddComponent<engine::SpriteRenderer>();
  between.sprite = other.get();
  auto& after = Object({0, 0}).AddComponent<engine::SpriteRenderer>();
  after.sprite = tile.get();
  after.sortingOrder = 1;
  between.sortingOrder = 0;
  RenderFrame();
  EXPECT_EQ(target.drawCalls(), 3);
  EXPECT_EQ(ColorText(Pixel(80, 45)), ColorText(kBlue));
}

TEST(Batching, AStaticRunFollowsTilesThatLeaveOrJoinIt) {
  engine::Scene scene;
  engine::OffscreenBackend target(160, 90);
  engine::RenderSystem render(scene, &target);
  render.SetArtPixelsPerUnit(10);
  scene.AddSystem(render);
  auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.halfHeight = 4.5f;
  camera.background = engine::Color::FromBytes(0x20, 0x40, 0x60);
  auto tile = SolidSprite(10, 10, kBlue);
  std::vector<engine::SpriteRenderer*> tiles;
  for (int column = 0; column < 16; ++column) {
    tiles.push_back(&AddSprite(scene, *tile, {-7.5f + column, -4, 0}, 0, engine::Color::White()));
    tiles.back()->isStatic = true;
  }
  scene.Frame(1.0f / 60);
  EXPECT_EQ(ColorText(target.PixelAt(85, 85)), ColorText(kBlue));
  // A tile recycled: gone next frame. The camera moving: the batch's tiles move with the world.
  tiles[8]->gameObject().SetActive(false);
  scene.Frame(1.0f / 60);
  EXPECT_EQ(ColorText(target.PixelAt(85, 85)), ColorText(kBackground));
  EXPECT_EQ(ColorText(target.PixelAt(75, 85)), ColorText(kBlue));
  camera.transform().SetPosition({1, 0, 0});
  scene.Frame(1.0f / 60);
  EXPECT_EQ(ColorText(target.PixelAt(75, 85)), ColorText(kBackground));
  EXPECT_EQ(ColorText(target.PixelAt(65, 85)), ColorText(kBlue));
  tiles[8]->gameObject().SetActive(true);
  scene.Frame(1.0f / 60);
  EXPECT_EQ(ColorText(target.PixelAt(75, 85)), ColorText(kBlue));
  scene.RemoveSystem(render);
}

}  // namespace
}  // namespace rendertest
