/*
 * Runs UI tweens through the real frame loop of a headless scene. Each test builds elements,
 * starts one-second tweens on their fields, advances 1/60 s frames with RunFor and compares what
 * the tweens wrote. Values are sampled partway, where easing and start value show, and in some
 * tests after the end.
 */
#include "engine/ui/UiTween.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Rounds to whole frames, so 0.5 s is 30 frames and 0.25 s is 15; the added half keeps a product
// just under a whole number from losing a frame.
void RunFor(UiTestScene& scene, float seconds) {
  for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) scene.Frame();
}

TEST(UiTween, FadeMoveAndColourReachTheirEndsWithTheFacadeEase) {
  UiTestScene scene;
  GameObject& object = scene.Element("coin icon", {.5f, .5f}, {0, 0}, {50, 50});
  UiImage& image = object.AddComponent<UiImage>();
  UiRect& rect = *object.GetComponent<UiRect>();
  UiText& text = scene.Element("label", {.5f, .5f}, {0, 0}, {50, 50}).AddComponent<UiText>();
  text.color = {1, 1, 1, 1};

  UiTween2::Fade(image, 0, 1);                  // linear
  UiTween2::MoveAnchored(rect, {100, -50}, 1);  // linear
  UiTween::ColorTo(text, {1, 0, 0, 0.5f}, 1);   // out-quadratic
  RunFor(scene, 0.5f);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition.x, 50, 1e-2f);
  EXPECT_NEAR(rect.anchoredPosition.y, -25, 1e-2f);
  EXPECT_NEAR(text.color.g, 1 - 0.75f, 1e-3f);  // out-quad at half time: 0.75 of the way
  EXPECT_NEAR(text.color.a, 1 - 0.5f * 0.75f, 1e-3f);
  // 36 more frames make 66, past the tweens' 60, so the ends can be compared exactly.
  RunFor(scene, 0.6f);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(rect.anchoredPosition, Vec2(100, -50));
  EXPECT_EQ(text.color, Color(1, 0, 0, 0.5f));
}

TEST(UiTween, StartValueIsReadAfterTheDelay) {
  UiTestScene scene;
  GameObject& object = scene.Element("panel", {.5f, .5f}, {0, 0}, {50, 50});
  UiRect& rect = *object.GetComponent<UiRect>();
  UiTween2::MoveAnchored(rect, {100, 0}, 1).SetDelay(0.5f);
  RunFor(scene, 0.25f);
  rect.anchoredPosition = {60, 0};  // moved by someone else before the tween starts
  RunFor(scene, 0.75f);             // 0.5 s into the tween
  // Half way from 60 to 100 is 80; a start read when the tween was made would give 50.
  EXPECT_NEAR(rect.anchoredPosition.x, 80, 0.5f);
}

TEST(UiTween, GroupFadeScaleAndKillByTarget) {
  UiTestScene scene;
  GameObject& popup = scene.Element("popup", {.5f, .5f}, {0, 0}, {50, 50});
  CanvasGroup& group = popup.AddComponent<CanvasGroup>();
  UiRect& rect = *popup.GetComponent<UiRect>();
  group.alpha = 0;
  UiTween2::Fade(group, 1, 1);
  UiTween2::Scale(rect, 2, 1);
  RunFor(scene, 0.5f);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(rect.localScale().x, 1.5f, 1e-3f);
  // Kill matches the target, here the group, and returns how many tweens it ended; the scale tween
  // targets the rect and runs on to 2.
  EXPECT_EQ(Tween::Kill(&group), 1);
  RunFor(scene, 1);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
  EXPECT_EQ(rect.localScale(), Vec2(2, 2));
}

TEST(UiTween, TweenEndsWithItsObject) {
  UiTestScene scene;
  GameObject& object = scene.Element("toast", {.5f, .5f}, {0, 0}, {50, 50});
  UiImage& image = object.AddComponent<UiImage>();
  UiTween2::Fade(image, 0, 1);
  RunFor(scene, 0.25f);
  scene.scene().Destroy(object);
  RunFor(scene, 1);  // a tween still writing into the destroyed image would be caught by ASan
  EXPECT_EQ(TweenEngine::Current()->activeCount(), 0u);
}

}  // namespace
}  // namespace engine
