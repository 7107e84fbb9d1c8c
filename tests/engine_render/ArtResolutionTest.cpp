#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtResolution.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ScreenDraw.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "scene/SceneTuning.h"

namespace rendertest {
namespace {

using engine::ArtResolution;
using engine::ScreenRect;
using engine::Vec2;

// The test camera shows 9 world units top to bottom; the art has 10 pixels per unit, so the
// world is 160x90 art pixels.
constexpr float kHalfHeight = 4.5f;
constexpr float kArtPixelsPerUnit = 10;

TEST(ArtResolutionPlan, ScaleBarsAndSubPixelOffset) {
  struct Case {
    const char* name;
    Vec2 view;
    Vec2 camera;
    float scale;
    bool integer;
    ScreenRect area;
    Vec2 destOrigin;
  };
  const Case cases[] = {
      {"exact double", {320, 180}, {0, 0}, 2, true, {0, 0, 320, 180}, {0, 0}},
      // No whole scale fills 2.2 times the world: the world fills the view at 2.2, no bars.
      {"near a whole scale", {352, 198}, {0, 0}, 2.2f, false, {0, 0, 352, 198}, {0, 0}},
      {"fractional", {400, 225}, {0, 0}, 2.5f, false, {0, 0, 400, 225}, {0, 0}},
      // Half an art pixel right and a quarter up: the picture moves by that much, unsnapped.
      {"sub-pixel camera", {320, 180}, {0.05f, 0.025f}, 2, true, {0, 0, 320, 180}, {-1, -1.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArtResolution plan = ArtResolution::Plan(c.view, c.camera, kHalfHeight, kArtPixelsPerUnit);
    EXPECT_FLOAT_EQ(plan.scale, c.scale);
    EXPECT_EQ(plan.integerScale, c.integer);
    EXPECT_EQ(plan.worldArea, c.area);
    EXPECT_NEAR(plan.dest.x, c.destOrigin.x, 1e-3);
    EXPECT_NEAR(plan.dest.y, c.destOrigin.y, 1e-3);
    // One art pixel more than the view each way, for the sub-pixel remainder.
    EXPECT_EQ(plan.targetWidth, static_cast<int>(std::ceil(90 * c.view.x / c.view.y)) + 1);
    EXPECT_EQ(plan.targetHeight, 91);
    EXPECT_FLOAT_EQ(plan.dest.w, 161 * c.scale);
    EXPECT_FLOAT_EQ(plan.targetView.pixelsPerUnit(), kArtPixelsPerUnit);
    // The camera's centre lands in the middle of the world's area, through either view.
    Vec2 viaTarget = plan.targetView.WorldToScreen(c.camera);
    EXPECT_NEAR(plan.dest.x + viaTarget.x * plan.scale, c.area.x + c.area.w / 2, 1e-2);
    Vec2 viaScreen = plan.screenView.WorldToScreen(c.camera);
    EXPECT_NEAR(viaScreen.y, c.area.y + c.area.h / 2, 1e-3);
  }
  EXPECT_EQ(ArtResolution::Plan({0, 0}, {}, kHalfHeight, kArtPixelsPerUnit).targetWidth, 0);
}

TEST(ArtResolutionPlan, TheGamesWorldFillsTheInterfacesAreaAtEveryWindowSize) {
  struct Case {
    const char* name;
    int width, height;
    bool integer;
  };
  // The game's camera and art: 7.84 units of 25 art pixels top to bottom, 196 art pixels.
  const Case cases[] = {
      {"desktop window", 1280, 720, false},  {"full HD", 1920, 1080, false},
      {"phone sideways", 2400, 1080, false}, {"phone sideways, notched", 2340, 1080, false},
      {"laptop", 1366, 768, false},          {"five art pixels a pixel", 1742, 980, true},
      {"old monitor", 800, 600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The interface is laid out in the window's letterboxed view; the world must fill it.
    ScreenRect view = engine::LetterboxView(c.width, c.height);
    Vec2 viewSize{view.w, view.h};
    ArtResolution plan = ArtResolution::Plan(
        viewSize, {12.3f, 4.56f}, SceneTuning::kCameraHalfHeight, SceneTuning::kArtPixelsPerUnit);
    EXPECT_EQ(plan.integerScale, c.integer);
    EXPECT_EQ(plan.worldArea, (ScreenRect{0, 0, view.w, view.h}));
    if (c.integer) {
      EXPECT_FLOAT_EQ(plan.scale, std::round(plan.scale));
    }
    // The scaled target covers the whole area, with at most its spare art pixel outside.
    EXPECT_LE(plan.dest.x, 0);
    EXPECT_LE(plan.dest.y, 0);
    EXPECT_GE(plan.dest.x + plan.dest.w, view.w);
    EXPECT_GE(plan.dest.y + plan.dest.h, view.h);
    EXPECT_GT(plan.dest.x, -plan.scale);
    EXPECT_GT(plan.dest.y, -plan.scale);
    EXPECT_NEAR(plan.scale * 2 * SceneTuning::kCameraHalfHeight * SceneTuning::kArtPixelsPerUnit,
                view.h, 0.5f);
  }
}

// A window of `width`x`height` drawing the world at the art's resolution.
struct ArtScene {
  ArtScene(int width, int height) : target(width, height) {
    scene.AddSystem(render);
    render.SetArtPixelsPerUnit(kArtPixelsPerUnit);
    camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->halfHeight = kHalfHeight;
    camera->background = engine::Color::FromBytes(0x20, 0x40, 0x60);
  }
  engine::GameObject& Object(engine::Vec3 position) {
    auto& object = scene.CreateObject("Object");
    object.transform().SetPosition(position);
    return object;
  }
  uint32_t Pixel(int x, int y) const { return target.PixelAt(x, y); }
  void RenderFrame() { scene.Frame(1.0f / 60.0f); }

  engine::Scene scene;
  engine::OffscreenBackend target;
  engine::RenderSystem render{scene, &target};
  engine::Camera* camera = nullptr;
};

// Colour changes along row `y`: how many fall between two art pixels (every `scale` pixels
// from `originX`) and how many inside one.
struct Edges {
  int onArtGrid = 0;
  int offArtGrid = 0;
};
Edges EdgesAlongRow(const ArtScene& s, int y, int fromX, int toX, int originX, int scale) {
  Edges edges;
  for (int x = fromX + 1; x < toX; ++x) {
    if (s.Pixel(x, y) == s.Pixel(x - 1, y)) continue;
    (((x - originX) % scale) == 0 ? edges.onArtGrid : edges.offArtGrid)++;
  }
  return edges;
}

TEST(ArtResolutionPixels, ASpriteLandsOnItsArtPixelsScaledAtEachWindowSize) {
  struct Case {
    const char* name;
    int width, height;
    Vec2 camera;
    // Where the 2x2-art-pixel sprite must land in the window.
    int x, y, side;
  };
  // The sprite's bottom-left corner is at world (1, 0.5): art pixel (90, 38) of the world's
  // 160x90 with the camera at the origin.
  const Case cases[] = {
      {"scale 2", 320, 180, {0, 0}, 180, 76, 4},
      {"scale 3", 480, 270, {0, 0}, 270, 114, 6},
      // A window wider than the interface's 16:9: bars beside it, the world fills the rest.
      {"scale 2, wide window", 400, 180, {0, 0}, 220, 76, 4},
      {"scale 2.5", 400, 225, {0, 0}, 225, 95, 5},
      // Half an art pixel of camera travel moves the picture one window pixel, not two or none.
      {"scale 2, camera half a pixel right", 320, 180, {0.05f, 0}, 179, 76, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArtScene s(c.width, c.height);
    s.camera->transform().SetPosition({c.camera.x, c.camera.y, 0});
    auto red = SolidSprite(2, 2, kRed, kArtPixelsPerUnit);
    red->pivot = {0, 0};
    s.Object({1, 0.5f}).AddComponent<engine::SpriteRenderer>().sprite = red.get();
    s.RenderFrame();
    for (int y = c.y - 1; y <= c.y + c.side; ++y) {
      for (int x = c.x - 1; x <= c.x + c.side; ++x) {
        bool inside = x >= c.x && x < c.x + c.side && y >= c.y && y < c.y + c.side;
        EXPECT_EQ(ColorText(s.Pixel(x, y)), ColorText(inside ? kRed : kBackground))
            << "at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(ArtResolutionPixels, TheWorldFillsTheViewWhereNoWholeScaleDoes) {
  ArtScene s(352, 198);
  // A sprite wider than the view across the middle; the camera's background elsewhere.
  auto wide = SolidSprite(400, 20, kGreen, kArtPixelsPerUnit);
  s.Object({0, 0}).AddComponent<engine::SpriteRenderer>().sprite = wide.get();
  s.RenderFrame();
  EXPECT_EQ(ColorText(s.Pixel(0, 99)), ColorText(kGreen));    // the view's first column
  EXPECT_EQ(ColorText(s.Pixel(351, 99)), ColorText(kGreen));  // and its last
  for (auto [x, y] : {std::pair{0, 0}, {351, 0}, {0, 197}, {351, 197}, {176, 4}, {176, 193}}) {
    EXPECT_EQ(ColorText(s.Pixel(x, y)), ColorText(kBackground)) << "no bar at " << x << ", " << y;
  }
}

TEST(ArtResolutionPixels, TheOutputIsClearedOnlyWhereTheWorldPictureLeavesSomeOfIt) {
  struct Case {
    const char* name;
    int width, height;
    bool artResolution;
    bool cleared;
    // A pixel outside the world's picture: a bar, or the view's background drawn straight.
    int x, y;
    uint32_t expected;
  };
  constexpr uint32_t kStale = 0xFF00FFFF;
  const Case cases[] = {
      {"16:9 window, world picture over all of it", 320, 180, true, false, 0, 0, kBackground},
      {"wide window, bars beside the picture", 400, 180, true, true, 10, 90, 0x000000FF},
      {"world drawn straight", 320, 180, false, true, 0, 0, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArtScene s(c.width, c.height);
    if (!c.artResolution) s.render.SetArtPixelsPerUnit(0);
    auto red = SolidSprite(2, 2, kRed, kArtPixelsPerUnit);
    s.Object({1, 0.5f}).AddComponent<engine::SpriteRenderer>().sprite = red.get();
    // What an earlier frame left: only the clear or the world picture may replace it.
    SDL_Surface* pixels = s.target.surface();
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0xFF, 0x00, 0xFF, 0xFF));
    s.RenderFrame();
    EXPECT_EQ(s.target.clearedOutput(), c.cleared);
    EXPECT_EQ(ColorText(s.Pixel(c.x, c.y)), ColorText(c.expected));
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        ASSERT_NE(s.Pixel(x, y), kStale) << "stale pixel at " << x << ", " << y;
      }
    }
  }
}

TEST(ArtResolutionPixels, AnInterfacePictureDrawnFirstInAFrameIsNotClearedAway) {
  // No world at all (a menu): the frame's clear comes before the first picture, scaled or not.
  for (float scale : {1.0f, 2.5f}) {
    SCOPED_TRACE(scale);
    engine::OffscreenBackend target(64, 36);
    auto red = SolidSprite(4, 4, kRed);
    target.BeginFrame(engine::Color::Black());
    target.DrawSprite(*red, {8, 8, 4 * scale, 4 * scale}, engine::Color::White());
    target.EndFrame();
    EXPECT_TRUE(target.clearedOutput());
    EXPECT_EQ(ColorText(target.PixelAt(9, 9)), ColorText(kRed));
    EXPECT_EQ(ColorText(target.PixelAt(30, 30)), ColorText(0x000000FF));
  }
}

// Draws an interface label over the world.
class Label : public engine::ScreenOverlay {
 public:
  void DrawOverlay(engine::ScreenDraw& draw) override {
    draw.DrawText("Score 按钮 1230", {0, 0, 480, 60},
                  {28, engine::Color::White(), engine::TextAnchor::MiddleCenter, 0});
  }
};

TEST(ArtResolutionPixels, TextIsDrawnAtTheWindowsResolutionAndTheWorldAtTheArts) {
  const int scale = 3;
  ArtScene s(160 * scale, 90 * scale);
  // A checker of art pixels across the bottom: every edge of it lies on the art grid.
  auto quadrants = QuadrantSprite(8, kArtPixelsPerUnit);
  for (int i = 0; i < 8; ++i) {
    s.Object({-4.0f + i * 0.8f, -3.5f}).AddComponent<engine::SpriteRenderer>().sprite =
        quadrants.get();
  }
  auto& worldText = s.Object({0, 0}).AddComponent<engine::TextMesh>();
  worldText.text = "100 金币";
  worldText.characterSize = 0.8f;
  Label label;
  s.render.AddOverlay(label);
  s.RenderFrame();

  Edges world = EdgesAlongRow(s, 270 - 42, 0, 480, 0, scale);
  EXPECT_GT(world.onArtGrid, 10);
  EXPECT_EQ(world.offArtGrid, 0);
  // Glyph strokes are thinner than an art pixel: they start and end between its edges.
  int offGrid = 0;
  for (int y = 10; y < 50; ++y) offGrid += EdgesAlongRow(s, y, 0, 480, 0, scale).offArtGrid;
  EXPECT_GT(offGrid, 20) << "the interface label looks scaled up from art pixels";
  offGrid = 0;
  for (int y = 125; y < 145; ++y) offGrid += EdgesAlongRow(s, y, 160, 320, 0, scale).offArtGrid;
  EXPECT_GT(offGrid, 10) << "the world text looks scaled up from art pixels";
  s.render.RemoveOverlay(label);
}

}  // namespace
}  // namespace rendertest
