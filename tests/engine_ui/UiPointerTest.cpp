/*
 * Tests how pointer input reaches UI buttons: presses, holds, releases and clicks, and which
 * element is hit when several overlap. Tests queue pointer events on the scene's input, and the
 * next Frame call delivers them in order, so several events can fall into one frame. Counting
 * buttons record what arrived, and ElementAt tells what lies on top at a point. A press ties a
 * pointer id to the button it hit, and the later release goes to that button wherever the pointer
 * then is; a click also needs the release to be over it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "UiTestScene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Screen points of a 1280x720 screen (canvas units = pixels, y down on screen).
constexpr Vec2 kLeftHalf{300, 360};
// With the default button size of 600x300 the right button covers x 680 to 1280 and the left one 0
// to 600, both y 210 to 510, so they do not overlap.
constexpr Vec2 kRightHalf{980, 360};
constexpr Vec2 kMiddle{640, 360};
// Above the buttons' band, which starts at y 210, so it hits neither of them.
constexpr Vec2 kNowhere{10, 10};

class UiPointerTest : public ::testing::Test {
 protected:
  // A button covering the left or right half of the middle band.
  UiTestScene::Counted& Button(const char* name, Vec2 centre, Vec2 size = {600, 300}) {
    // Tests hold references to earlier buttons while adding more. A deque keeps them valid on
    // emplace_back, whereas a vector could move its elements.
    auto& counted = buttons_.emplace_back();
    // From screen point to offset from the screen centre with y up: (980, 360) becomes (340, 0).
    Vec2 position{centre.x - 640, 360 - centre.y};
    counted.object = &scene_.Element(name, {.5f, .5f}, position, size);
    scene_.AddCountingButton(counted);
    return counted;
  }

  UiTestScene scene_;
  std::deque<UiTestScene::Counted> buttons_;
};

TEST_F(UiPointerTest, ClickIsPressThenReleaseOverTheButton) {
  auto& jump = Button("jump", kRightHalf);
  scene_.input().PointerDown(0, kRightHalf);
  scene_.Frame();
  EXPECT_EQ(jump.presses, 1);
  EXPECT_TRUE(jump.button->isPressed());
  EXPECT_EQ(jump.clicks, 0);
  // A small slide between press and release is allowed as long as the pointer is still over the
  // button.
  scene_.input().PointerUp(0, kRightHalf + Vec2{5, 5});
  scene_.Frame();
  EXPECT_EQ(jump.releases, 1);
  EXPECT_EQ(jump.clicks, 1);
  EXPECT_FALSE(jump.button->isPressed());
}

TEST_F(UiPointerTest, ReleaseOutsideSendsReleaseButNoClick) {
  auto& jump = Button("jump", kRightHalf);
  scene_.input().PointerDown(0, kRightHalf);
  scene_.input().PointerMove(0, kNowhere);
  scene_.Frame();
  EXPECT_TRUE(jump.button->isPressed());  // sliding off keeps the hold
  scene_.input().PointerUp(0, kNowhere);
  scene_.Frame();
  EXPECT_EQ(jump.releases, 1);
  EXPECT_EQ(jump.clicks, 0);
}

TEST_F(UiPointerTest, ReleaseOverAnotherButtonClicksNeither) {
  auto& left = Button("left", kLeftHalf);
  auto& right = Button("right", kRightHalf);
  scene_.input().PointerDown(0, kLeftHalf);
  scene_.input().PointerUp(0, kRightHalf);
  scene_.Frame();
  EXPECT_EQ(left.presses, 1);
  EXPECT_EQ(left.releases, 1);
  EXPECT_EQ(left.clicks, 0);
  // The right button was not pressed first, so the release over it counts for nothing there.
  EXPECT_EQ(right.presses + right.releases + right.clicks, 0);
}

TEST_F(UiPointerTest, TwoFingersHoldOneButtonAndTapAnother) {
  auto& run = Button("right", kLeftHalf);
  auto& jump = Button("jump", kRightHalf);
  scene_.input().PointerDown(1, kLeftHalf);
  scene_.Frame();
  scene_.input().PointerDown(2, kRightHalf);
  scene_.Frame();
  EXPECT_TRUE(run.button->isPressed());
  EXPECT_TRUE(jump.button->isPressed());
  // Holds are kept per pointer id, so lifting finger 2 must leave the hold of finger 1 alone.
  EXPECT_TRUE(run.button->IsHeldBy(1));
  EXPECT_TRUE(jump.button->IsHeldBy(2));
  scene_.input().PointerUp(2, kRightHalf);
  scene_.Frame();
  EXPECT_EQ(jump.clicks, 1);
  EXPECT_TRUE(run.button->isPressed());
  EXPECT_EQ(run.releases, 0);
  // A quick second tap of the jump finger, down and up between two frames.
  scene_.input().PointerDown(2, kRightHalf);
  scene_.input().PointerUp(2, kRightHalf);
  scene_.Frame();
  EXPECT_EQ(jump.presses, 2);
  EXPECT_EQ(jump.clicks, 2);
  EXPECT_TRUE(run.button->isPressed());
  scene_.input().PointerUp(1, kLeftHalf);
  scene_.Frame();
  EXPECT_EQ(run.releases, 1);
}

TEST_F(UiPointerTest, TopmostIsDrawnLastAndSiblingOrderChangesIt) {
  auto& under = Button("under", kMiddle);
  auto& over = Button("over", kMiddle);
  // With equal sizes and places the later sibling is drawn last and so receives the pointer.
  EXPECT_EQ(scene_.ui().ElementAt(kMiddle)->object, over.object);
  scene_.input().PointerDown(0, kMiddle);
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(over.clicks, 1);
  EXPECT_EQ(under.clicks, 0);

  under.object->transform().SetAsLastSibling();
  EXPECT_EQ(scene_.ui().ElementAt(kMiddle)->object, under.object);
  scene_.input().PointerDown(0, kMiddle);
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(under.clicks, 1);
  EXPECT_EQ(over.clicks, 1);
}

TEST_F(UiPointerTest, ThingsThatLetPointersThrough) {
  auto& button = Button("button", kMiddle);
  // `setUp` is a plain function pointer, so the lambdas in the table cannot capture. `blocks`
  // tells whether the cover keeps the click from the button.
  struct Cover {
    const char* what;
    void (*setUp)(GameObject& cover);
    bool blocks;
  };
  const std::vector<Cover> covers = {
      {"an image", [](GameObject&) {}, true},
      {"an image that is no raycast target",
       [](GameObject& c) { c.GetComponent<UiImage>()->raycastTarget = false; }, false},
      {"a group that does not block",
       [](GameObject& c) { c.AddComponent<CanvasGroup>().blocksRaycasts = false; }, false},
      {"a disabled image", [](GameObject& c) { c.GetComponent<UiImage>()->SetEnabled(false); },
       false},
      {"an invisible group that still blocks",
       [](GameObject& c) { c.AddComponent<CanvasGroup>().alpha = 0; }, true},
      {"a text (labels catch nothing)",
       [](GameObject& c) {
         c.GetComponent<UiImage>()->SetEnabled(false);
         c.AddComponent<UiText>().text = "label";
       },
       false},
  };
  for (const Cover& cover : covers) {
    // Covers the whole screen and, being created after the button, lies above it.
    GameObject& object = scene_.Element("cover", {.5f, .5f}, {0, 0}, {1280, 720});
    // Must come before setUp, as several of the cases fetch this image to change it.
    object.AddComponent<UiImage>();
    cover.setUp(object);
    int before = button.clicks;
    scene_.input().PointerDown(0, kMiddle);
    scene_.input().PointerUp(0, kMiddle);
    scene_.Frame();
    // Clicks add up over the cases, so the difference is compared.
    EXPECT_EQ(button.clicks - before, cover.blocks ? 0 : 1) << cover.what;
    // Removed at once so that the next case is tested with its own cover alone.
    scene_.scene().DestroyImmediate(object);
  }
}

TEST_F(UiPointerTest, HigherSortingOrderCanvasIsOnTop) {
  auto& onMain = Button("main", kMiddle);
  GameObject& popupCanvas = scene_.scene().CreateObject("popup canvas");
  // Sorting order 5 lies between the 10 and the 0 given to the main canvas below, so each setting
  // puts a different canvas on top.
  popupCanvas.AddComponent<Canvas>().sortingOrder = 5;
  UiTestScene::Counted popup;
  popup.object = &scene_.Element("popup", {.5f, .5f}, {0, 0}, {200, 200}, &popupCanvas);
  scene_.AddCountingButton(popup);
  // The popup canvas was enabled later, but it is the sorting order that counts.
  scene_.canvas().sortingOrder = 10;
  EXPECT_EQ(scene_.ui().ElementAt(kMiddle)->object, onMain.object);
  scene_.canvas().sortingOrder = 0;
  EXPECT_EQ(scene_.ui().ElementAt(kMiddle)->object, popup.object);
}

TEST_F(UiPointerTest, NonInteractableButtonsIgnorePointersAndStillCover) {
  auto& under = Button("under", kMiddle);
  auto& off = Button("off", kMiddle);
  off.button->interactable = false;
  scene_.input().PointerDown(0, kMiddle);
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(off.presses + off.releases + off.clicks, 0);
  // The switched-off button swallows the press instead of passing it to the one beneath.
  EXPECT_EQ(under.presses, 0);

  // The same through a group above the button.
  off.button->interactable = true;
  // The group sits on the button's own object, and the button's own flag is on again, so it is the
  // group alone that refuses the press.
  off.object->AddComponent<CanvasGroup>().interactable = false;
  scene_.input().PointerDown(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(off.presses, 0);
  EXPECT_EQ(off.object->GetComponent<UiImage>()->stateTint(), off.button->disabledColor);
}

TEST_F(UiPointerTest, BecomingNonInteractableWhileHeldReleasesWithoutClick) {
  auto& fire = Button("fire", kMiddle);
  scene_.input().PointerDown(0, kMiddle);
  scene_.Frame();
  // The hold began while the button was interactable, so the listener still gets its release, but
  // no click follows.
  fire.button->interactable = false;
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(fire.releases, 1);
  EXPECT_EQ(fire.clicks, 0);
}

TEST_F(UiPointerTest, DeactivatedWhileHeldForgetsThePointer) {
  auto& fire = Button("fire", kMiddle);
  scene_.input().PointerDown(0, kMiddle);
  scene_.Frame();
  fire.object->SetActive(false);
  // Checked without running a frame: deactivating drops the hold immediately. Unlike a button made
  // non-interactable, this one gets no release, even though it is active again when the pointer
  // goes up.
  EXPECT_FALSE(fire.button->isPressed());
  fire.object->SetActive(true);
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(fire.releases, 0);
  EXPECT_EQ(fire.clicks, 0);
}

TEST_F(UiPointerTest, PressOnALabelReachesTheButtonBelowIt) {
  auto& play = Button("play", kMiddle);
  GameObject& label = scene_.Element("label", {.5f, .5f}, {0, 0}, {100, 40}, play.object);
  UiImage& icon = label.AddComponent<UiImage>();  // an icon catching the pointer itself
  scene_.input().PointerDown(0, kMiddle);
  scene_.Frame();
  // The topmost hit is the icon, which has no button of its own, so the press goes up to the
  // button on its parent.
  EXPECT_EQ(scene_.ui().ElementAt(kMiddle)->graphic, &icon);
  EXPECT_EQ(play.presses, 1);
}

TEST_F(UiPointerTest, PressedTintShowsWhileHeld) {
  auto& fire = Button("fire", kMiddle);
  const UiImage& image = *fire.object->GetComponent<UiImage>();
  // The tint is applied while a frame runs, so one is needed before the normal colour can be
  // checked.
  scene_.Frame();
  EXPECT_EQ(image.stateTint(), fire.button->normalColor);
  scene_.input().PointerDown(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(image.stateTint(), fire.button->pressedColor);
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  EXPECT_EQ(image.stateTint(), fire.button->normalColor);
}

TEST_F(UiPointerTest, LaterEventsInAFrameSeeWhatEarlierListenersChanged) {
  // A click that opens a popup over the same spot: the second tap of the frame hits the popup.
  auto& open = Button("open", kMiddle);
  auto& popup = Button("popup", kMiddle, {200, 200});
  // Lies above the open button by sibling order, but while inactive it is not hit.
  popup.object->SetActive(false);
  open.button->onClick.AddListener([&] { popup.object->SetActive(true); });
  scene_.input().PointerDown(0, kMiddle);
  scene_.input().PointerUp(0, kMiddle);
  scene_.input().PointerDown(0, kMiddle);
  scene_.input().PointerUp(0, kMiddle);
  scene_.Frame();
  // If both taps were matched against the layout at the start of the frame, this would be 2 and
  // the popup would get none.
  EXPECT_EQ(open.clicks, 1);
  EXPECT_EQ(popup.clicks, 1);
}

TEST_F(UiPointerTest, PointersFollowTheScreenSizeOfTheView) {
  UiTestScene big({1920, 1080});
  UiTestScene::Counted corner;
  corner.object = &big.Element("corner", {0, 0}, {0, 0}, {100, 100});
  big.AddCountingButton(corner);
  // 100 canvas units are 150 pixels here; the bottom-left corner is at y = 1080.
  big.input().PointerDown(0, {140, 1080 - 140});
  big.input().PointerUp(0, {140, 1080 - 140});
  big.input().PointerDown(0, {160, 1080 - 10});
  big.input().PointerUp(0, {160, 1080 - 10});
  big.Frame();
  EXPECT_EQ(corner.clicks, 1);
  EXPECT_EQ(corner.presses, 1);
}

}  // namespace
}  // namespace engine
