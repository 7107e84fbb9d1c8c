/*
 * Tests how UI rectangles are computed, from one rectangle in its parent up to a layout pass over
 * a whole canvas. The first tests call the rectangle and canvas calculations directly with tables
 * of cases. The later ones build a tree in a UI test scene, run LayoutNow and look elements up in
 * the resulting pass. Boxes relative to a parent have y up, while the rectangles of the pass are
 * in screen pixels with y down. A change to the tree shows in the pass of the next LayoutNow call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"

namespace engine {
namespace {

using testing::UiTestScene;

::testing::AssertionResult SameRect(const ScreenRect& a, const ScreenRect& b) {
  // A thousandth of a pixel absorbs the rounding of scaled float coordinates.
  const float eps = 1e-3f;
  if (std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.w - b.w) < eps &&
      std::abs(a.h - b.h) < eps) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << a.x << ", " << a.y << ", " << a.w << ", " << a.h << "), want (" << b.x
         << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

// `expected` is the lower-left corner and the size, in the parent's space with y up.
struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiBox expected;
};

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot point lies at the
// pivot's fraction of the anchor span, moved by anchoredPosition, and the corner is that point
// minus pivot * size. For the bar at the top: width 800 * 1 + 0 and height 64; the pivot point is
// (500, 650 - 8), so the corner is (500 - 400, 642 - 64) = (100, 578).
TEST(UiLayout, RectangleFromAnchorsPivotPositionAndSize) {
  // The parent spans x 100..900, y 50..650 (800 x 600).
  const UiBox parent{{100, 50}, {800, 600}};
  const std::vector<LayoutCase> cases = {
      {"centred, fixed size",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {{400, 300}, {200, 100}}},
      {"bottom-left corner, pivot there",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {50, 40},
       {{110, 70}, {50, 40}}},
      {"top-right corner, moved inwards",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {60, 30},
       {{830, 610}, {60, 30}}},
      {"centred anchor, pivot at the rectangle's corner",
       {.5f, .5f},
       {.5f, .5f},
       {0, 1},
       {0, 0},
       {100, 100},
       {{500, 250}, {100, 100}}},
      {"stretched, inset 20 on each side",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-40, -40},
       {{120, 70}, {760, 560}}},
      {"stretched, pivot bottom-left, shifted",
       {0, 0},
       {1, 1},
       {0, 0},
       {5, 5},
       {-40, -40},
       {{105, 55}, {760, 560}}},
      {"stretched across, fixed height at the top",
       {0, 1},
       {1, 1},
       {.5f, 1},
       {0, -8},
       {0, 64},
       {{100, 578}, {800, 64}}},
      {"anchors spanning the middle half",
       {.25f, .25f},
       {.75f, .75f},
       {.5f, .5f},
       {0, 0},
       {0, 0},
       {{300, 200}, {400, 300}}},
  };
  // One rectangle serves all the cases; the loop sets all five inputs, so nothing carries over
  // from the case before.
  UiTestScene scene;
  GameObject& object = scene.Element("probe", {0, 0}, {0, 0}, {0, 0});
  UiRect& rect = *object.GetComponent<UiRect>();
  for (const LayoutCase& c : cases) {
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    EXPECT_EQ(rect.LayoutIn(parent), c.expected) << c.what;
  }
}

// `match` runs from 0, scale by width, to 1, scale by height.
struct ScaleCase {
  Vec2 screen;
  float match;
  float expected;
};

// With the 1280x720 reference the scale is (w / 1280)^(1 - match) * (h / 720)^match. For 2560x1080
// at 0.5 that is sqrt(2) * sqrt(1.5) = sqrt(3).
TEST(UiLayout, CanvasScaleBlendsWidthAndHeightRatios) {
  const std::vector<ScaleCase> cases = {
      {{1280, 720}, 0.5f, 1.0f},
      {{1920, 1080}, 0.5f, 1.5f},
      {{640, 360}, 0.0f, 0.5f},
      // A wide screen (twice the width, 1.5 times the height): 2 by width, 1.5 by height,
      // and their geometric mean half-way.
      {{2560, 1080}, 0.0f, 2.0f},
      {{2560, 1080}, 1.0f, 1.5f},
      {{2560, 1080}, 0.5f, std::sqrt(3.0f)},
  };
  // The canvas needs no scene here, as the scale follows from its own fields and the given screen
  // size.
  Canvas canvas;
  for (const ScaleCase& c : cases) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // In this mode the screen size has no influence; 1920x1080 would otherwise give 1.5.
  canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  canvas.constantScale = 2;
  EXPECT_EQ(canvas.ScaleFactor({1920, 1080}), 2.0f);
}

TEST(UiLayout, SameLayoutOnTwoWindowSizes) {
  // A 100x50 button 20 units in from the bottom-right corner, and a bar across the top.
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
    UiTestScene scene(screen);
    GameObject& button = scene.Element("button", {1, 0}, {-20, 20}, {100, 50});
    GameObject& bar = scene.Element("bar", {0, 1}, {0, 0}, {0, 40});
    UiRect& barRect = *bar.GetComponent<UiRect>();
    // Anchors now span the parent's width, so the sizeDelta width of 0 means exactly as wide as
    // the screen.
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    const UiLayoutPass& layout = scene.ui().LayoutNow();
    // Both screens are 16:9, so the width ratio alone is the canvas scale. At 1920 it is 1.5 and
    // the button's left edge lies at 1920 - 120 * 1.5 = 1740.
    float k = screen.x / 1280;
    EXPECT_TRUE(SameRect(layout.Find(button)->rect,
                         {screen.x - 120 * k, screen.y - 70 * k, 100 * k, 50 * k}))
        << screen.x;
    EXPECT_TRUE(SameRect(layout.Find(bar)->rect, {0, 0, screen.x, 40 * k})) << screen.x;
  }
}

TEST(UiLayout, ScaleActsAboutThePivotAndComposesDownTheTree) {
  UiTestScene scene;
  // A 200x200 panel centred on the screen, scaled by one half about its centre.
  GameObject& panel = scene.Element("panel", {.5f, .5f}, {0, 0}, {200, 200});
  panel.GetComponent<UiRect>()->SetLocalScale({0.5f, 0.5f});
  // A child in the panel's top-left corner, 40x40, itself doubled about its own top-left.
  GameObject& child = scene.Element("child", {0, 1}, {0, 0}, {40, 40}, &panel);
  child.GetComponent<UiRect>()->SetLocalScale({2, 2});
  const UiLayoutPass& layout = scene.ui().LayoutNow();
  // Panel: 100x100 around (640, 360); screen y runs down.
  EXPECT_TRUE(SameRect(layout.Find(panel)->rect, {590, 310, 100, 100}));
  // Child: 40x40 at the panel's corner, times 0.5 times 2 = 40x40 pixels at that corner.
  EXPECT_TRUE(SameRect(layout.Find(child)->rect, {590, 310, 40, 40}));
  // The scales multiply down the tree: canvas 1, panel 0.5, child 2. The panel alone stays at 0.5.
  EXPECT_FLOAT_EQ(layout.Find(child)->pixelsPerUnit, 1.0f);
  EXPECT_FLOAT_EQ(layout.Find(panel)->pixelsPerUnit, 0.5f);
}

TEST(UiLayout, CanvasGroupAlphaMultipliesNestedGroups) {
  UiTestScene scene;
  GameObject& outer = scene.Element("outer", {.5f, .5f}, {0, 0}, {400, 400});
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = scene.Element("inner", {.5f, .5f}, {0, 0}, {200, 200}, &outer);
  inner.AddComponent<CanvasGroup>().alpha = 0.4f;
  GameObject& leaf = scene.Element("leaf", {.5f, .5f}, {0, 0}, {50, 50}, &inner);
  GameObject& fresh = scene.Element("fresh", {.5f, .5f}, {0, 0}, {50, 50}, &inner);
  CanvasGroup& own = fresh.AddComponent<CanvasGroup>();
  own.alpha = 0.9f;
  // Cuts the chain, so 0.9 is taken as it is and not multiplied by 0.5 * 0.4 like its sibling
  // leaf.
  own.ignoreParentGroups = true;
  const UiLayoutPass& layout = scene.ui().LayoutNow();
  EXPECT_FLOAT_EQ(layout.Find(outer)->alpha, 0.5f);
  EXPECT_FLOAT_EQ(layout.Find(leaf)->alpha, 0.2f);
  EXPECT_FLOAT_EQ(layout.Find(fresh)->alpha, 0.9f);
  // A disabled group has no say.
  inner.GetComponent<CanvasGroup>()->SetEnabled(false);
  // A new pass is needed to see the change; without the inner group just the outer 0.5 is left.
  EXPECT_FLOAT_EQ(scene.ui().LayoutNow().Find(leaf)->alpha, 0.5f);
}

TEST(UiLayout, InactiveSubtreesAndCanvasesAreLeftOut) {
  UiTestScene scene;
  GameObject& panel = scene.Element("panel", {.5f, .5f}, {0, 0}, {100, 100});
  GameObject& child = scene.Element("child", {.5f, .5f}, {0, 0}, {10, 10}, &panel);
  panel.SetActive(false);
  // The child itself is still active; it is left out because its parent is not.
  EXPECT_EQ(scene.ui().LayoutNow().Find(child), nullptr);
  panel.SetActive(true);
  EXPECT_NE(scene.ui().LayoutNow().Find(child), nullptr);
  scene.canvasObject().SetActive(false);
  // With the canvas object inactive the pass is empty, not merely lacking the panel.
  EXPECT_TRUE(scene.ui().LayoutNow().elements().empty());
}

}  // namespace
}  // namespace engine
