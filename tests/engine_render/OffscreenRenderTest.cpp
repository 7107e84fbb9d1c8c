/*
 * Draws scenes and screen-space pictures into memory and compares the pixels read back with the
 * places and colours they should have. Most tests use the OffscreenScene fixture: they add
 * objects, call RenderFrame and then read the 160x90 view, where a world unit is 10 pixels and y
 * turns from up to down. The sampling tests drive an OffscreenBackend directly, drawing between
 * BeginFrame and EndFrame before they read a pixel. Renderers take sprites as raw pointers, so
 * each test holds the shared pointer until its last frame is drawn.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/render/ScreenDraw.h"
#include "engine/render/ScrollingBackground.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMesh.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"

namespace rendertest {
namespace {

using engine::Vec2;
using engine::Vec3;

struct PlacementCase {
  const char* name;
  Vec3 position;
  Vec2 pivot;
  Vec3 scale;
  /// Where the 20x20-pixel sprite must land, in target pixels.
  int x, y, w, h;
};

class SpritePlacement : public OffscreenScene,
                        public ::testing::WithParamInterface<PlacementCase> {};

// Position, pivot and scale must together put the sprite on exact pixels, so the test looks at the
// inside and at the ring one pixel outside; a shift or growth by a single pixel colours the ring.
TEST_P(SpritePlacement, RedSpriteCoversExactlyItsRectangle) {
  const PlacementCase& c = GetParam();
  auto sprite = SolidSprite(20, 20, kRed);
  sprite->pivot = c.pivot;
  auto& object = Object(c.position);
  object.transform().SetLocalScale(c.scale);
  object.AddComponent<engine::SpriteRenderer>().sprite = sprite.get();
  RenderFrame();

  // Inside, one pixel in from the edges, all red; the ring just outside, all background.
  EXPECT_TRUE(RectIs(c.x + 1, c.y + 1, c.w - 2, c.h - 2, kRed));
  // The rows above and below are two pixels wider than the sprite, so they take in the ring's
  // corners; the side columns need just the sprite's height.
  EXPECT_TRUE(RectIs(c.x - 1, c.y - 1, c.w + 2, 1, kBackground));
  EXPECT_TRUE(RectIs(c.x - 1, c.y + c.h, c.w + 2, 1, kBackground));
  EXPECT_TRUE(RectIs(c.x - 1, c.y, 1, c.h, kBackground));
  EXPECT_TRUE(RectIs(c.x + c.w, c.y, 1, c.h, kBackground));
  // Far corners of the view untouched.
  EXPECT_TRUE(NearColor(Pixel(0, 0), kBackground));
  EXPECT_TRUE(NearColor(Pixel(159, 89), kBackground));
}

// World (x, y) lands at pixel (80 + 10x, 45 - 10y), and the pivot says which point of the sprite
// sits there. BottomLeftPivot at (-4, 2) gives (40, 25); the sprite stands on that point, so its
// top is at 25 - 20 = 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    ::testing::Values(PlacementCase{"Origin", {0, 0}, {0.5f, 0.5f}, {1, 1, 1}, 70, 35, 20, 20},
                      PlacementCase{"RightDown", {3, -2}, {0.5f, 0.5f}, {1, 1, 1}, 100, 55, 20, 20},
                      PlacementCase{"BottomLeftPivot", {-4, 2}, {0, 0}, {1, 1, 1}, 40, 5, 20, 20},
                      PlacementCase{"TopRightPivot", {0, 0}, {1, 1}, {1, 1, 1}, 60, 45, 20, 20},
                      PlacementCase{"Doubled", {0, 0}, {0.5f, 0.5f}, {2, 2, 1}, 60, 25, 40, 40},
                      PlacementCase{
                          "Squashed", {0, 0}, {0.5f, 0.5f}, {1, 0.5f, 1}, 70, 40, 20, 10}),
    testing_support::CaseName());

struct FlipCase {
  const char* name;
  bool flipX, flipY;
  float scaleX;
  float rotation;
  /// The colour that must show in the top-left quadrant of the drawn sprite.
  uint32_t topLeft, topRight;
};

class SpriteFlip : public OffscreenScene, public ::testing::WithParamInterface<FlipCase> {};

// Flips, a negative scale and rotation can each mirror or turn the picture. The two upper
// quadrants are enough to tell the cases apart, as the four quadrants differ in colour.
TEST_P(SpriteFlip, QuadrantsLandWhereTheFlipPutsThem) {
  const FlipCase& c = GetParam();
  auto sprite = QuadrantSprite(20);
  auto& object = Object({0, 0});
  object.transform().SetLocalScale({c.scaleX, 1, 1});
  object.transform().SetLocalEulerAngles({0, 0, c.rotation});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite.get();
  renderer.flipX = c.flipX;
  renderer.flipY = c.flipY;
  RenderFrame();
  // The sprite covers (70..90, 35..55); sample the middle of its upper quadrants.
  EXPECT_EQ(ColorText(Pixel(75, 40)), ColorText(c.topLeft));
  EXPECT_EQ(ColorText(Pixel(85, 40)), ColorText(c.topRight));
}

// Unflipped, the lower quadrants are blue and white. A mirroring scale and flipX cancel each
// other. Positive angles turn counter-clockwise: at 90 degrees the upper right green moves to the
// upper left and the lower right white follows it to the upper right.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFlip,
    ::testing::Values(FlipCase{"None", false, false, 1, 0, kRed, kGreen},
                      FlipCase{"FlipX", true, false, 1, 0, kGreen, kRed},
                      FlipCase{"FlipY", false, true, 1, 0, kBlue, kWhite},
                      FlipCase{"Both", true, true, 1, 0, kWhite, kBlue},
                      FlipCase{"NegativeScale", false, false, -1, 0, kGreen, kRed},
                      FlipCase{"NegativeScaleAndFlip", true, false, -1, 0, kRed, kGreen},
                      FlipCase{"HalfTurn", false, false, 1, 180, kWhite, kBlue},
                      FlipCase{"QuarterTurnLeft", false, false, 1, 90, kGreen, kWhite}),
    testing_support::CaseName());

TEST_F(OffscreenScene, ColorMultipliesTheTextureAndAlphaBlendsOverTheBackground) {
  auto white = SolidSprite(20, 20, kWhite);
  auto& tinted = Object({-3, 0}).AddComponent<engine::SpriteRenderer>();
  tinted.sprite = white.get();
  tinted.color = {1, 0.5f, 0, 1};
  auto red = SolidSprite(20, 20, kRed);
  auto& faded = Object({3, 0}).AddComponent<engine::SpriteRenderer>();
  faded.sprite = red.get();
  faded.color = {1, 1, 1, 0.5f};
  auto& hidden = Object({0, 3}).AddComponent<engine::SpriteRenderer>();
  hidden.sprite = red.get();
  hidden.color = engine::Color::Clear();
  RenderFrame();

  // The sprite at x -3 is centred on pixel 50 and covers 40 to 60; the checks stay two pixels
  // inside. White times 0.5 gives 0x80 in the green channel.
  EXPECT_TRUE(RectIs(42, 37, 16, 16, 0xFF8000FF));
  // Half red over the 0x204060 background.
  EXPECT_TRUE(RectIs(102, 37, 16, 16, 0x8F2030FF));
  // A colour with no alpha must leave the background as it was, even though the renderer is
  // enabled and has a sprite.
  EXPECT_TRUE(RectIs(72, 7, 16, 16, kBackground));
}

TEST_F(OffscreenScene, LaterDrawOrderCoversEarlier) {
  auto red = SolidSprite(20, 20, kRed);
  auto green = SolidSprite(20, 20, kGreen);
  auto& front = Object({0, 0, 0}).AddComponent<engine::SpriteRenderer>();
  front.sprite = red.get();
  // Created later, but farther away: drawn first, so hidden behind the red one.
  auto& back = Object({0.5f, 0, 3}).AddComponent<engine::SpriteRenderer>();
  back.sprite = green.get();
  RenderFrame();
  EXPECT_TRUE(RectIs(72, 37, 16, 16, kRed));
  // The green sprite covers 75 to 95 and the red one 70 to 90, so just the strip right of 90 shows
  // green.
  EXPECT_TRUE(RectIs(91, 37, 3, 16, kGreen));

  // The sorting order outranks depth, so the farther sprite now covers the nearer one.
  back.sortingOrder = 1;
  RenderFrame();
  EXPECT_TRUE(RectIs(77, 37, 16, 16, kGreen));
}

// The sprite and the camera stand at the same x and y, so the sprite must land in the middle of
// the view, wherever that is in the world.
TEST_F(OffscreenScene, CameraPositionShiftsTheWorld) {
  auto red = SolidSprite(20, 20, kRed);
  Object({2, 1}).AddComponent<engine::SpriteRenderer>().sprite = red.get();
  camera->transform().SetPosition({2, 1, -10});
  RenderFrame();
  EXPECT_TRUE(RectIs(71, 36, 18, 18, kRed));
}

TEST_F(OffscreenScene, ChineseTextDrawsInsideItsRectangleOnly) {
  auto& text = Object({0, 0}).AddComponent<engine::TextMesh>();
  text.text = "引擎";
  text.characterSize = 2;  // 20 pixels
  text.color = engine::Color::White();
  text.anchor = engine::TextAnchor::MiddleCenter;
  RenderFrame();
  // Without a font no glyph could be drawn; stopping here names that cause instead of failing on a
  // pixel count.
  ASSERT_FALSE(engine::TextCache::Shared().fontFile().empty());

  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 160; ++x) {
      // The tolerance keeps pixels that a glyph's soft edge barely tints from counting as drawn.
      bool drawn = !NearColor(Pixel(x, y), kBackground, 8);
      // Two full-width glyphs of 20 pixels centred on (80, 45), with room for the line gap.
      bool inRect = x >= 80 - 24 && x < 80 + 24 && y >= 45 - 16 && y < 45 + 16;
      (inRect ? inside : outside) += drawn ? 1 : 0;
    }
  }
  EXPECT_GT(inside, 60) << "the glyphs left too few pixels";
  EXPECT_EQ(outside, 0);
}

TEST_F(OffscreenScene, AWindowsLineEndBreaksTheLineOnce) {
  engine::TextCache& cache = engine::TextCache::Shared();
  ASSERT_FALSE(cache.fontFile().empty());
  // Wrapped, as the interface's texts are drawn.
  Vec2 lf = cache.Measure("Stage\nEGG", 20, 400);
  Vec2 crlf = cache.Measure("Stage\r\nEGG", 20, 400);
  // The height to expect if the carriage return were counted as a line end of its own; the Windows
  // text must stay below it.
  Vec2 blankLine = cache.Measure("Stage\n\nEGG", 20, 400);
  ASSERT_GT(lf.y, 0);
  EXPECT_EQ(crlf.y, lf.y);
  EXPECT_LT(crlf.y, blankLine.y);
}

TEST_F(OffscreenScene, TheFontFoundHasChineseAndLatinGlyphs) {
  const std::string& file = engine::TextCache::Shared().fontFile();
  ASSERT_FALSE(file.empty());
  TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  // The Chinese code points are the characters of the texts 引擎 and 演示 that these tests draw. A
  // font lacking one would still open, so each glyph is asked for.
  for (Uint32 ch : {0x5F15u, 0x64CEu, 0x6F14u, 0x793Au, Uint32('E'), Uint32('g')}) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << std::hex << ch;
  }
  TTF_CloseFont(font);
}

TEST_F(OffscreenScene, SteadyTextFramesDoNotRenderTextAgain) {
  auto& text = Object({0, 0}).AddComponent<engine::TextMesh>();
  text.text = "Engine 演示\nsecond line";
  RenderFrame();
  // The cache is shared with other tests, so the count is compared with its value after the first
  // frame, when this text has already been rendered, and not with a fixed number.
  uint64_t rendered = engine::TextCache::Shared().renderCount();
  for (int i = 0; i < 5; ++i) {
    text.color = engine::Color(1, 1, 1, 1.0f - i * 0.1f);  // fading must not re-render
    RenderFrame();
  }
  EXPECT_EQ(engine::TextCache::Shared().renderCount(), rendered);
  text.text = "changed";
  RenderFrame();
  // A new text costs exactly one rendering, which also shows that the counter does move.
  EXPECT_EQ(engine::TextCache::Shared().renderCount(), rendered + 1);
}

/// A green picture of `width` x `height` pixels with `red` painted red, as a background on
/// `object` that fills the 160x90 view.
engine::ScrollingBackground& RedAndGreenBackground(engine::GameObject& object, int width,
                                                   int height, SDL_Rect red,
                                                   std::shared_ptr<engine::Sprite>& sprite) {
  auto texture = engine::Texture::Solid(width, height, kGreen);
  SDL_FillRect(texture->surface(), &red, SDL_MapRGBA(texture->surface()->format, 255, 0, 0, 255));
  // The caller receives the owning pointer because the background keeps a raw one; it must hold on
  // to it while frames are drawn.
  sprite = std::make_shared<engine::Sprite>(engine::Sprite::Whole(texture));
  auto& background = object.AddComponent<engine::ScrollingBackground>();
  background.sprite = sprite.get();
  background.size = {16, 9};
  return background;
}

TEST_F(OffscreenScene, ScrolledBackgroundWrapsAround) {
  // Left half red, right half green; scrolled by half a width the halves swap.
  std::shared_ptr<engine::Sprite> sprite;
  auto& background = RedAndGreenBackground(Object({0, 0}), 20, 10, {0, 0, 10, 10}, sprite);
  RenderFrame();
  EXPECT_TRUE(RectIs(2, 2, 76, 86, kRed));
  EXPECT_TRUE(RectIs(82, 2, 76, 86, kGreen));

  background.offset = 0.5f;
  RenderFrame();
  EXPECT_TRUE(RectIs(2, 2, 76, 86, kGreen));
  EXPECT_TRUE(RectIs(82, 2, 76, 86, kRed));

  // A quarter of the width is 40 pixels and the picture moves left: red keeps 0 to 40, green takes
  // 40 to 120, and the red that left on the left side comes back from 120.
  background.offset = 0.25f;
  RenderFrame();
  EXPECT_TRUE(RectIs(2, 2, 36, 86, kRed));
  EXPECT_TRUE(RectIs(42, 2, 76, 86, kGreen));
  EXPECT_TRUE(RectIs(122, 2, 36, 86, kRed));
}

struct VerticalWrapCase {
  const char* name;
  float verticalOffset;
  /// Colours of the view's rows from the top, each band's first and last row.
  struct Band {
    int top, bottom;
    uint32_t colour;
  };
  // The rows close to a colour change are left out of the bands, since rounding may move an edge
  // by a pixel.
  std::vector<Band> bands;
};

class ScrolledBackgroundVertically : public OffscreenScene,
                                     public ::testing::WithParamInterface<VerticalWrapCase> {};

// Vertical scrolling must wrap as the horizontal one does, but a positive offset moves the picture
// down the view.
TEST_P(ScrolledBackgroundVertically, WrapsTheTopOfThePictureBelowItsBottom) {
  // The picture's upper half green, its lower half red; tall enough that the nearest texel
  // never moves a band's edge by more than a pixel.
  std::shared_ptr<engine::Sprite> sprite;
  auto& background = RedAndGreenBackground(Object({0, 0}), 20, 40, {0, 20, 20, 20}, sprite);
  background.verticalOffset = GetParam().verticalOffset;
  RenderFrame();
  for (const auto& band : GetParam().bands) {
    EXPECT_TRUE(RectIs(2, band.top, 156, band.bottom - band.top + 1, band.colour))
        << "rows " << band.top << " to " << band.bottom;
  }
}

// The view is 90 rows high, so a quarter is 22.5 rows: the edges fall at 22.5 and 67.5, between
// the bands checked. An offset of 1.5 must look the same as 0.5, so whole turns drop out.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ScrolledBackgroundVertically,
    ::testing::Values(
        VerticalWrapCase{"none", 0, {{2, 42, kGreen}, {47, 87, kRed}}},
        VerticalWrapCase{"half", 0.5f, {{2, 42, kRed}, {47, 87, kGreen}}},
        // The bottom edge shows the picture a quarter up: red, then all the
        // green, then the lowest red quarter wrapped on top.
        VerticalWrapCase{"quarter", 0.25f, {{2, 20, kRed}, {25, 65, kGreen}, {70, 87, kRed}}},
        VerticalWrapCase{"a_whole_turn_and_a_half", 1.5f, {{2, 42, kRed}, {47, 87, kGreen}}}),
    testing_support::CaseName());

TEST_F(OffscreenScene, ScrollSpeedAdvancesWithGameTime) {
  auto sprite = SolidSprite(20, 10, kRed);
  auto& background = Object({0, 0}).AddComponent<engine::ScrollingBackground>();
  background.sprite = sprite.get();
  background.scrollSpeed = 0.5f;
  // Distance on the circle of offsets, where 0.9999 is next to 0.
  auto wrappedDistance = [](float a, float b) {
    // Offsets 0.9999 and 0 differ by 0.9999 directly but by 0.0001 around the circle, and the
    // shorter way counts. Without this a sum that ends just short of a full turn would fail.
    float d = std::fabs(a - b);
    return std::min(d, 1 - d);
  };
  // Thirty frames of a sixtieth of a second at half a width per second make 0.25.
  for (int i = 0; i < 30; ++i) RenderFrame();
  EXPECT_LT(wrappedDistance(background.offset, 0.25f), 1e-4f);
  for (int i = 0; i < 90; ++i) RenderFrame();
  // Two seconds: wrapped back to the start, and kept within 0..1.
  EXPECT_LT(wrappedDistance(background.offset, 0.0f), 1e-3f);
  EXPECT_GE(background.offset, 0.0f);
  // One itself is excluded: a full turn must be stored as 0.
  EXPECT_LT(background.offset, 1.0f);
}

// A 200x90 target holds a 160x90 view with 20 black columns on each side. The samples at 20 and
// 179 are the view's first and last columns, so a view that is off by one pixel shows up.
TEST(OffscreenLetterbox, AWideTargetGetsBarsLeftAndRight) {
  engine::Scene scene;
  engine::OffscreenBackend wide(200, 90);
  engine::RenderSystem render(scene, &wide);
  scene.AddSystem(render);
  auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.background = engine::Color::FromBytes(0x20, 0x40, 0x60);
  scene.Frame(1.0f / 60);
  // The size reported is that of the view and leaves out the bars, as overlays lay themselves out
  // in it.
  EXPECT_EQ(wide.screenSize(), (Vec2{160, 90}));
  EXPECT_EQ(ColorText(wide.PixelAt(10, 45)), ColorText(0x000000FF));
  EXPECT_EQ(ColorText(wide.PixelAt(189, 45)), ColorText(0x000000FF));
  EXPECT_EQ(ColorText(wide.PixelAt(20, 45)), ColorText(kBackground));
  EXPECT_EQ(ColorText(wide.PixelAt(179, 45)), ColorText(kBackground));
}

// Screen-space drawing as the user interface uses it, through an overlay.
class TestOverlay : public engine::ScreenOverlay {
 public:
  // Draws one item of each kind at fixed places, which the test below reads back.
  void DrawOverlay(engine::ScreenDraw& draw) override {
    draw.FillRect({10, 10, 30, 20}, engine::Color(1, 0, 0));
    draw.PushClip({100, 0, 20, 90});
    draw.FillRect({90, 40, 40, 10}, engine::Color(0, 1, 0));
    // The clip must end here, or the sprite at x 50 and the text would be cut to the columns from
    // 100 to 120.
    draw.PopClip();
    if (sprite) draw.DrawSprite(*sprite, {50, 60, 20, 20}, engine::Color::White());
    // The measured size is kept so that the test knows which corner area to search for the text.
    textSize = draw.DrawText("UI 按钮", {0, 0, 160, 90},
                             {16, engine::Color::White(), engine::TextAnchor::LowerRight, 0});
  }
  std::shared_ptr<engine::Sprite> sprite;
  Vec2 textSize;
};

// The world sprite fills the whole view with blue, so any other colour found must come from the
// overlay and proves that it was drawn later.
TEST_F(OffscreenScene, OverlaysDrawAfterTheWorldInScreenPixels) {
  auto world = SolidSprite(160, 90, kBlue);
  Object({0, 0}).AddComponent<engine::SpriteRenderer>().sprite = world.get();
  TestOverlay overlay;
  overlay.sprite = QuadrantSprite(20);
  render.AddOverlay(overlay);
  RenderFrame();

  EXPECT_TRUE(RectIs(11, 11, 28, 18, kRed));
  EXPECT_TRUE(RectIs(8, 8, 1, 20, kBlue));
  // The green bar is clipped to x 100..120.
  EXPECT_TRUE(RectIs(101, 41, 18, 8, kGreen));
  EXPECT_TRUE(RectIs(92, 41, 7, 8, kBlue));
  EXPECT_TRUE(RectIs(121, 41, 8, 8, kBlue));
  // The sprite covers 50 to 70 across and 60 to 80 down; its upper left quadrant is red and its
  // lower right one white, so it is neither mirrored nor upside down.
  EXPECT_EQ(ColorText(Pixel(55, 65)), ColorText(kRed));
  EXPECT_EQ(ColorText(Pixel(65, 75)), ColorText(kWhite));
  // The text sits in the bottom-right corner.
  EXPECT_GT(overlay.textSize.x, 30);
  EXPECT_GT(overlay.textSize.y, 12);
  int textPixels = 0;
  // LowerRight puts the end of the text at (160, 90), so the search covers the measured size back
  // from that corner.
  for (int y = 90 - static_cast<int>(overlay.textSize.y); y < 90; ++y) {
    for (int x = 160 - static_cast<int>(overlay.textSize.x); x < 160; ++x) {
      textPixels += NearColor(Pixel(x, y), kBlue, 8) ? 0 : 1;
    }
  }
  EXPECT_GT(textPixels, 20);
  // The overlay is a local of this test while the render system belongs to the fixture and lives
  // longer, so it has to be taken out before it goes.
  render.RemoveOverlay(overlay);
}

TEST_F(OffscreenScene, SavedPngHoldsTheFramePixels) {
  auto red = SolidSprite(20, 20, kRed);
  Object({0, 0}).AddComponent<engine::SpriteRenderer>().sprite = red.get();
  RenderFrame();
  const engine::testing::TempFolder folder;
  const std::filesystem::path file = folder / "frame.png";
  ASSERT_TRUE(target.SavePng(file.string()));
  std::string error;
  SDL_Surface* loaded = engine::PngFile::Read(file.string(), error);
  ASSERT_NE(loaded, nullptr) << error;
  // The file may load in another pixel format. RGBA32 has its bytes in the order red, green, blue,
  // alpha on any machine, which the lambda below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, 160);
  EXPECT_EQ(rgba->h, 90);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by the pitch, which may be larger than four bytes times the width.
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  EXPECT_EQ(ColorText(pixel(80, 45)), ColorText(kRed));
  EXPECT_EQ(ColorText(pixel(5, 5)), ColorText(kBackground));
  // The conversion made a second surface, so both have to be freed.
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

// A sheet as wide as the game's (not a power of two), each column its own colour: which texel
// every pixel shows.
std::shared_ptr<engine::Texture> ColumnSheet(int width, int height) {
  auto sheet = engine::Texture::Solid(width, height, kWhite);
  SDL_Surface* surface = sheet->surface();
  for (int x = 0; x < width; ++x) {
    SDL_Rect column{x, 0, 1, height};
    // Red alone repeats after 256 columns, so green counts the blocks of 256: column 257 gets red
    // 1 and green 100. Colours stay distinct up to 768 columns.
    SDL_FillRect(surface, &column, SDL_MapRGBA(surface->format, x % 256, x / 256 * 100, 0, 255));
  }
  return sheet;
}

// The same colour as ColumnSheet paints, packed as red, green, blue, alpha: column 257 is
// 0x016400FF. The two formulas have to change together.
uint32_t ColumnColor(int x) {
  return static_cast<uint32_t>(x % 256) << 24 | static_cast<uint32_t>(x / 256 * 100) << 16 | 0xFF;
}

// Slides a five-texel sprite over the whole sheet, because an error in the texture coordinates may
// show at a few positions only, above all with a width that is not a power of two.
TEST(SoftwareSampling, EverySpriteOfASheetShowsItsOwnTexelsOnThePixelsItCovers) {
  constexpr int kSheetWidth = 300;
  auto sheet = ColumnSheet(kSheetWidth, 4);
  engine::OffscreenBackend target(64, 36);
  int wrong = 0;
  std::string first;
  for (int scale : {1, 2, 3}) {
    // A left edge at 10.4 still covers the centre of pixel 10, at 10.5, while one at 10.6 starts
    // with pixel 11; rounding the edge gives the same answer.
    for (float offset : {0.0f, 0.4f, 0.6f}) {
      for (int left = 0; left + 5 <= kSheetWidth; ++left) {
        engine::Sprite sprite;
        sprite.texture = sheet;
        sprite.rect = {left, 0, 5, 4};
        engine::ScreenRect dest{10 + offset, 10 + offset, 5.0f * scale, 4.0f * scale};
        target.BeginFrame(engine::Color::Black());
        target.DrawSprite(sprite, dest, engine::Color::White());
        target.EndFrame();
        // A GPU fills the pixels whose centres the rectangle covers, each with the texel under
        // its centre.
        const int from = static_cast<int>(std::round(dest.x));
        const int to = static_cast<int>(std::round(dest.x + dest.w));
        // One row is enough, since the sheet's columns look the same in each row; the second row
        // of the sprite keeps clear of its top edge.
        const int y = static_cast<int>(std::round(dest.y)) + 1;
        // Takes in one pixel on either side, which must still be black, so a sprite drawn too wide
        // is caught as well.
        for (int x = from - 1; x <= to; ++x) {
          uint32_t expected =
              x < from || x >= to ? 0x000000FF : ColumnColor(left + (x - from) / scale);
          uint32_t got = target.PixelAt(x, y);
          if (got == expected) continue;
          // Thousands of sprites are drawn, so the mismatches are counted and only the first is
          // described, rather than reporting each pixel.
          if (wrong++ == 0) {
            first = "scale " + std::to_string(scale) + ", offset " + std::to_string(offset) +
                    ", texel " + std::to_string(left) + ", pixel " + std::to_string(x) + ": " +
                    ColorText(got) + " instead of " + ColorText(expected);
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first: " << first;
}

// Each texel of this sheet its own colour: red says the column, green the row.
std::shared_ptr<engine::Texture> GridSheet(int width, int height) {
  auto sheet = engine::Texture::Solid(width, height, kWhite);
  SDL_Surface* surface = sheet->surface();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      SDL_Rect texel{x, y, 1, 1};
      // Steps of 10 keep neighbouring texels apart, and fit a byte for up to 26 columns or rows.
      SDL_FillRect(surface, &texel, SDL_MapRGBA(surface->format, 10 * x, 10 * y, 0, 255));
    }
  }
  return sheet;
}

// Must match what GridSheet paints: texel (3, 2) is 0x1E1400FF.
uint32_t GridColor(int x, int y) {
  return static_cast<uint32_t>(10 * x) << 24 | static_cast<uint32_t>(10 * y) << 16 | 0xFF;
}

struct FractionalCase {
  const char* name;
  float scale;
  /// The top-left corner of the picture in the view (it may stick out of it).
  float x, y;
  /// A clip rectangle around the drawing, or none (w 0).
  engine::ScreenRect clip;
};

class FractionalScale : public ::testing::TestWithParam<FractionalCase> {};

// The interface draws its pixel art at scales such as 7.5, where every other texel edge falls
// on a pixel centre: a GPU gives that pixel the texel right of (below) the edge, and so must
// the software renderer, or each such texel grows by a pixel on its left.
TEST_P(FractionalScale, EveryPixelShowsTheTexelUnderItsCentreAsAGpuPicksIt) {
  const FractionalCase& c = GetParam();
  auto sheet = GridSheet(8, 6);
  engine::Sprite sprite;
  sprite.texture = sheet;
  // Texels lie around this part on each side, so a pixel that reads one texel too far shows a
  // wrong colour instead of repeating the edge.
  sprite.rect = {2, 1, 4, 4};
  engine::OffscreenBackend target(96, 54);
  // Each scale in the table makes four texels a whole number of pixels, such as 30 for 7.5, so the
  // cast loses nothing.
  const int size = static_cast<int>(4 * c.scale);
  target.BeginFrame(engine::Color::Black());
  if (c.clip.w > 0) target.PushClip(c.clip);
  target.DrawSprite(sprite, {c.x, c.y, 4 * c.scale, 4 * c.scale}, engine::Color::White());
  if (c.clip.w > 0) target.PopClip();
  target.EndFrame();
  const int left = static_cast<int>(c.x);
  const int top = static_cast<int>(c.y);
  int wrong = 0;
  std::string first;
  for (int y = 0; y < 54; ++y) {
    for (int x = 0; x < 96; ++x) {
      bool inside = x >= left && x < left + size && y >= top && y < top + size;
      // A pixel belongs to the clip if its centre does, the same rule as for the picture's own
      // edge.
      if (c.clip.w > 0) inside = inside && c.clip.Contains({x + 0.5f, y + 0.5f});
      // The texel under the pixel's centre; exact in doubles for these scales.
      int texelX = static_cast<int>(std::floor((x - left + 0.5) / c.scale));
      // At scale 7.5 the eighth row has its centre at 7.5 / 7.5 = 1, exactly on the edge, and
      // takes the second texel. The result is used only for pixels inside the picture.
      int texelY = static_cast<int>(std::floor((y - top + 0.5) / c.scale));
      uint32_t expected = inside ? GridColor(2 + texelX, 1 + texelY) : 0x000000FF;
      uint32_t got = target.PixelAt(x, y);
      if (got == expected) continue;
      if (wrong++ == 0) {
        first = "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " + ColorText(got) +
                " instead of " + ColorText(expected);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first: " << first;
}

// The pictures that stick out check that cutting them off keeps the texels in place: with x -11,
// view pixel 0 is 11.5 / 7.5 = 1.53 texels in and shows the second one. The clip starts at 17,
// seven pixels into the picture, right where a centre falls on a texel edge.
INSTANTIATE_TEST_SUITE_P(
    Interface, FractionalScale,
    ::testing::Values(FractionalCase{"SevenAndAHalf", 7.5f, 10, 8, {}},
                      FractionalCase{"TwoAndAHalf", 2.5f, 3, 4, {}},
                      FractionalCase{"OneAndAHalf", 1.5f, 40, 20, {}},
                      FractionalCase{"ThreeAndThreeQuarters", 3.75f, 50, 30, {}},
                      FractionalCase{"OutOfTheViewTopLeft", 7.5f, -11, -4, {}},
                      FractionalCase{"OutOfTheViewBottomRight", 7.5f, 80, 40, {}},
                      FractionalCase{"UnderAClip", 7.5f, 10, 8, {17, 12, 9, 20}}),
    testing_support::CaseName());

// Draws the same two by two texels once at their own size and once enlarged, and takes the plain
// drawing as the measure, so no blended colour has to be worked out here.
TEST(FractionalScaleTint, AScaledPictureIsTintedAndBlendedAsAnUnscaledOne) {
  auto sheet = GridSheet(8, 6);
  engine::Sprite sprite;
  sprite.texture = sheet;
  sprite.rect = {3, 2, 2, 2};
  // Unequal channels and half alpha over a coloured background make both a missing tint and a
  // missing blend visible.
  const engine::Color tint{0.5f, 1.0f, 0.25f, 0.5f};
  engine::OffscreenBackend target(64, 36);
  target.BeginFrame(engine::Color::FromBytes(40, 80, 200));
  target.DrawSprite(sprite, {4, 4, 2, 2}, tint);
  target.DrawSprite(sprite, {20, 4, 15, 15}, tint);  // 7.5 times
  target.EndFrame();
  for (int texel = 0; texel < 2; ++texel) {
    SCOPED_TRACE("texel row and column " + std::to_string(texel));
    // Picks the first or the last pixel of the enlarged picture, 20 or 34 across and, 16 less, 4
    // or 18 down. These corners lie in texels (0, 0) and (1, 1).
    int scaled = 20 + (texel ? 14 : 0);
    EXPECT_EQ(ColorText(target.PixelAt(scaled, scaled - 16)),
              ColorText(target.PixelAt(4 + texel, 4 + texel)));
  }
}

}  // namespace
}  // namespace rendertest
