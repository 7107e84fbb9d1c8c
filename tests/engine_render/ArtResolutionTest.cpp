#include <gtest/gtest.h>

#include <memory>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtResolution.h"
#include "engine/render/ScreenDraw.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace rendertest {
namespace {

using engine::ArtResolution;
using engine::ScreenRect;
using engine::Vec2;

constexpr uint32_t kBlack = 0x000000FF;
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
      // 2.2 would leave bars of 9 % at scale 2: small enough for whole art pixels.
      {"integer with bars", {352, 198}, {0, 0}, 2, true, {16, 9, 320, 180}, {16, 9}},
      // 2.5: scale 2 would leave 20 % bars, so the world fills the view at 2.5.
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
    EXPECT_EQ(plan.targetWidth, 161);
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
      {"scale 2, letterboxed", 352, 198, {0, 0}, 196, 85, 4},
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

TEST(ArtResolutionPixels, IntegerScaleBarsAreBlackAndTheWorldStaysInside) {
  ArtScene s(352, 198);
  // A sprite wider than the view: it must not spill into the bars.
  auto wide = SolidSprite(400, 20, kGreen, kArtPixelsPerUnit);
  s.Object({0, 0}).AddComponent<engine::SpriteRenderer>().sprite = wide.get();
  s.RenderFrame();
  EXPECT_EQ(ColorText(s.Pixel(5, 99)), ColorText(kBlack));     // left bar
  EXPECT_EQ(ColorText(s.Pixel(346, 99)), ColorText(kBlack));   // right bar
  EXPECT_EQ(ColorText(s.Pixel(100, 4)), ColorText(kBlack));    // top bar
  EXPECT_EQ(ColorText(s.Pixel(100, 193)), ColorText(kBlack));  // bottom bar
  EXPECT_EQ(ColorText(s.Pixel(16, 99)), ColorText(kGreen));    // the world's first column
  EXPECT_EQ(ColorText(s.Pixel(335, 99)), ColorText(kGreen));   // and its last
  EXPECT_EQ(ColorText(s.Pixel(30, 20)), ColorText(kBackground));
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
