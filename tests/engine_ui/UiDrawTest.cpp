/*
 * Tests what the UI draws: colours, sliced images, text styles and the overlay on top of a
 * rendered scene. Most tests build elements in a UI test scene, have the overlay drawn into a
 * screen that records the calls, and compare the calls in order. The last one renders into an
 * off-screen target and reads pixels back. Elements are laid out in canvas units with a 1280x720
 * reference, so the expected rectangles and font sizes are those units times the canvas scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using testing::UiTestScene;

// A screen that writes down what it is asked to draw.
class RecordingScreen : public ScreenDraw {
 public:
  // Filled by position in the draw methods below, so the field order matters; fields a kind of
  // call does not use stay at their defaults.
  struct Call {
    std::string kind;
    ScreenRect dest;
    PixelRect region;
    Color color;
    TextStyle style;
    std::string text;
  };

  explicit RecordingScreen(Vec2 size) : size_(size) {}
  Vec2 screenSize() const override { return size_; }
  void DrawSprite(const Sprite& sprite, const ScreenRect& dest, Color color) override {
    // The sprite's own rectangle is recorded as the region, which lets whole sprites and regions
    // be compared alike.
    calls.push_back({"sprite", dest, sprite.rect, color, {}, {}});
  }
  void DrawSpriteRegion(const Sprite&, const PixelRect& region, const ScreenRect& dest,
                        Color color) override {
    calls.push_back({"region", dest, region, color, {}, {}});
  }
  void FillRect(const ScreenRect& rect, Color color) override {
    calls.push_back({"fill", rect, {}, color, {}, {}});
  }
  Vec2 DrawText(std::string_view text, const ScreenRect& box, const TextStyle& style) override {
    // The style's colour is also copied to `color`, where the other kinds of call keep theirs.
    calls.push_back({"text", box, {}, style.color, style, std::string(text)});
    return {};
  }
  // Text measures as zero and clips are ignored, so tests using this screen cannot check either.
  Vec2 MeasureText(std::string_view, float, float) override { return {}; }
  void PushClip(const ScreenRect&) override {}
  void PopClip() override {}

  std::vector<Call> calls;

 private:
  Vec2 size_;
};

bool Near(const Color& a, const Color& b) {
  // The expected colours are products of floats, so exact equality would be too strict.
  auto near = [](float x, float y) { return std::abs(x - y) < 1e-5f; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

TEST(UiDraw, ColourTimesStateTintTimesGroupAlphaInDrawingOrder) {
  UiTestScene scene;
  GameObject& panel = scene.Element("panel", {.5f, .5f}, {0, 0}, {400, 300});
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  UiImage& back = panel.AddComponent<UiImage>();
  back.color = {1, 0, 0, 0.8f};
  GameObject& front = scene.Element("front", {.5f, .5f}, {0, 0}, {100, 100}, &panel);
  UiImage& image = front.AddComponent<UiImage>();
  image.color = {0, 1, 0, 1};
  image.SetStateTint({0.5f, 0.5f, 0.5f, 1});

  RecordingScreen screen({1280, 720});
  scene.ui().DrawOverlay(screen);
  ASSERT_EQ(screen.calls.size(), 2u);
  EXPECT_EQ(screen.calls[0].kind, "fill");
  // Alpha is 0.8 * 0.5 from the panel's group. The child below gets green 1 * 0.5 from its state
  // tint and alpha 0.5 from the same group.
  EXPECT_TRUE(Near(screen.calls[0].color, {1, 0, 0, 0.4f}));
  EXPECT_TRUE(Near(screen.calls[1].color, {0, 0.5f, 0, 0.5f}));
  // 100x100 around the screen centre (640, 360). An image without a sprite is drawn as a plain
  // fill.
  EXPECT_EQ(screen.calls[1].dest, (ScreenRect{590, 310, 100, 100}));
}

TEST(UiDraw, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
  UiTestScene scene({2560, 1440});  // canvas scale 2
  // The image keeps a plain pointer to this sprite, which therefore has to live through both
  // draws.
  Sprite sprite = Sprite::Whole(Texture::Solid(30, 30, 0xFFFFFFFF), {0.5f, 0.5f}, 100);
  GameObject& panel = scene.Element("panel", {0, 1}, {0, 0}, {100, 60});
  UiImage& image = panel.AddComponent<UiImage>();
  image.sprite = &sprite;
  image.sliced = true;
  image.borders = {.left = 10, .bottom = 5, .right = 10, .top = 5};

  RecordingScreen screen({2560, 1440});
  scene.ui().DrawOverlay(screen);
  ASSERT_EQ(screen.calls.size(), 9u);
  // Row by row from the top: sprite regions and the screen rectangles they fill. The panel is
  // 200x120 pixels at the top-left; borders are 20 and 10 pixels at scale 2.
  const float xs[] = {0, 20, 180, 200};
  const float ys[] = {0, 10, 110, 120};
  // Source edges in texture pixels do not scale with the canvas: columns are cut at 10 and 30 -
  // 10, rows at 5 and 30 - 5.
  const int sx[] = {0, 10, 20, 30};
  const int sy[] = {0, 5, 25, 30};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const auto& call = screen.calls[size_t(row * 3 + col)];
      EXPECT_EQ(call.kind, "region");
      EXPECT_EQ(call.region,
                (PixelRect{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}))
          << row << "," << col;
      EXPECT_EQ(call.dest,
                (ScreenRect{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}))
          << row << "," << col;
    }
  }

  // Smaller than its borders: the borders shrink alike and the middle column disappears.
  panel.GetComponent<UiRect>()->sizeDelta = {10, 60};
  screen.calls.clear();
  scene.ui().DrawOverlay(screen);
  // The panel is now 20 pixels wide while its side borders want 20 + 20, so they are halved to 10
  // each and two columns by three rows remain. The height still has room, so the top border keeps
  // its 10 pixels.
  ASSERT_EQ(screen.calls.size(), 6u);
  EXPECT_EQ(screen.calls[0].dest, (ScreenRect{0, 0, 10, 10}));
  EXPECT_EQ(screen.calls[1].dest, (ScreenRect{10, 0, 10, 10}));
}

TEST(UiDraw, TextScalesWithTheCanvasAndWrapsAtItsWidth) {
  UiTestScene scene({1920, 1080});
  GameObject& label = scene.Element("label", {.5f, .5f}, {0, 0}, {300, 80});
  UiText& text = label.AddComponent<UiText>();
  text.text = "开始游戏 Start";
  text.fontSize = 32;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1, 1, 0, 1};
  RecordingScreen screen({1920, 1080});
  scene.ui().DrawOverlay(screen);
  ASSERT_EQ(screen.calls.size(), 1u);
  const auto& call = screen.calls[0];
  EXPECT_EQ(call.text, "开始游戏 Start");
  // The canvas scale is 1920 / 1280 = 1.5, giving 32 * 1.5 = 48 for the font and 300 * 1.5 = 450
  // for the wrap width.
  EXPECT_FLOAT_EQ(call.style.fontPixels, 48);
  EXPECT_FLOAT_EQ(call.style.wrapWidth, 450);
  EXPECT_EQ(call.style.alignment, TextAnchor::MiddleCenter);
  text.wrap = false;
  screen.calls.clear();
  scene.ui().DrawOverlay(screen);
  // A wrap width of 0 stands for no wrapping.
  EXPECT_EQ(screen.calls.at(0).style.wrapWidth, 0);
}

TEST(UiDraw, OverlayDrawsOverTheWorldOffScreen) {
  UiTestScene scene;
  OffscreenBackend target(320, 180);
  ASSERT_TRUE(target.ok());
  // 320x180 shows the 1280x720 canvas at a quarter: a 400x200 red panel at the bottom-left
  // corner covers pixels 0..99 by 130..179.
  GameObject& panel = scene.Element("panel", {0, 0}, {0, 0}, {400, 200});
  panel.AddComponent<UiImage>().color = {1, 0, 0, 1};
  scene.renders().RenderNow(target);
  // Inside the panel, as is the next point close to its top-right corner. The last two points lie
  // above it and to the right of it.
  EXPECT_EQ(target.PixelAt(50, 160), 0xFF0000FFu);
  EXPECT_EQ(target.PixelAt(99, 131), 0xFF0000FFu);
  EXPECT_NE(target.PixelAt(50, 100), 0xFF0000FFu);
  EXPECT_NE(target.PixelAt(150, 160), 0xFF0000FFu);
}

}  // namespace
}  // namespace engine
