/*
 * Checks when the on-screen touch controls appear, how the camera view makes room for them, and
 * how the settings change both. Each test drives a game through UiHarness, with pointer 1 as a
 * finger and pointer 0 as the mouse, and reads the result from TouchControls and from the camera's
 * viewShift. Heights are compared in 1280x720 screen coordinates with y down, so a smaller y is
 * higher up. Tests that measure the deck touch the screen first, because on a desktop the controls
 * stay hidden until then.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "level/Pipe.h"
#include "level/TextTutorial.h"
#include "tests/support/CaseNames.h"
#include "tests/ui/UiHarness.h"
#include "ui/SettingsPage.h"
#include "ui/TouchControls.h"

using engine::Key;
using ui_testing::UiHarness;

namespace {

class TouchDeck : public ::testing::Test {
 protected:
  // Looks at the whole hierarchy, so it is also false when a parent of the buttons is inactive.
  bool ControlsShown() { return TouchControls::Instance->Buttons->activeInHierarchy(); }
  /// The hero's feet on the 1280x720 screen, y down.
  float HeroFeetOnScreen(UiHarness& game) {
    engine::Camera& camera = *engine::Camera::main();
    return camera.WorldToScreen(game.hero().transform().position().xy()).y;
  }
  engine::testing::TempFolder folder;
};

/// A finger's tap at `at`.
void Tap(UiHarness& game, engine::Vec2 at) {
  // Pointer 1 counts as a finger; pointer 0 would be a mouse click, which does not bring the
  // controls. Down and up get a frame each.
  game.keys.PointerDown(1, at);
  game.Run(1);
  game.keys.PointerUp(1, at);
  game.Run(1);
}

TEST_F(TouchDeck, TheControlsShowOnlyInPlayAndTheViewKeepsTheHeroAboveThem) {
  UiHarness game(folder.Path());
  game.Run(2);
  EXPECT_FALSE(ControlsShown()) << "not under the menus";
  game.StartClassic();
  ASSERT_TRUE(game.hero().IsPlaying);
  EXPECT_FALSE(ControlsShown()) << "a desktop that has seen no touch does not get them";
  EXPECT_EQ(engine::Camera::main()->viewShift.y, 0) << "nor loses the view's bottom to them";
  Tap(game, {640, 400});
  EXPECT_TRUE(ControlsShown()) << "the first touch brings them";
  // The deck's height is taken off the bottom of the screen: a deck 200 high would have its top at
  // y 520, and feet at y 500 would be above it.
  float deckTop = 720 - TouchControls::Instance->Deck->sizeDelta.y;
  EXPECT_LT(HeroFeetOnScreen(game), deckTop) << "the hero stands above the deck";
  EXPECT_LT(engine::Camera::main()->viewShift.y, 0);

  // Keys hide them and give the view back; the next touch brings them again.
  game.keys.Press(Key::Right);
  // The key is held over two frames before the release, and the controls must still be hidden
  // after it.
  game.Run(2);
  game.keys.Release(Key::Right);
  game.Run(1);
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(engine::Camera::main()->viewShift.y, 0);
  Tap(game, {640, 400});
  EXPECT_TRUE(ControlsShown());

  // A popup hides them.
  game.Press(Key::Escape);
  EXPECT_FALSE(ControlsShown());
}

struct OfferCase {
  const char* name;
  bool phone;
  bool settingAlways;
  /// The pointer that touched the menus before the level: -1 none, 0 the mouse, 1 a finger.
  int pointerBefore;
  bool shown;
};

// Takes the helpers and the store from TouchDeck, and one OfferCase for each run.
class TouchDeckOffer : public TouchDeck, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(TouchDeckOffer, AtALevelStartTheControlsShowToTouchPlayersAndAsTheSettingsSay) {
  const OfferCase& c = GetParam();
  UiHarness game(folder.Path());
  // The device kind and the setting are both put in place before the first frame, so the level
  // start finds them already decided.
  TouchControls::Instance->touchFirst = c.phone;
  if (c.settingAlways)
    engine::Prefs::SetInt(SettingsPage::kTouchShowKey, SettingsPage::kShowAlways);
  game.Run(2);
  if (c.pointerBefore >= 0) {
    // On the home page, away from its buttons.
    game.keys.PointerDown(c.pointerBefore, {640, 690});
    game.Run(1);
    game.keys.PointerUp(c.pointerBefore, {640, 690});
    game.Run(1);
  }
  game.StartClassic();
  ASSERT_TRUE(game.hero().IsPlaying);
  EXPECT_EQ(ControlsShown(), c.shown);
  // Compares both ways: the view must shift when the controls show and must stay put when they do
  // not.
  EXPECT_EQ(engine::Camera::main()->viewShift.y < 0, c.shown)
      << "room made for them only when shown";
}

// A finger on the menus is enough for the next level to start with the controls, while a mouse
// click at the same place is not. The always setting and a phone need no touch at all.
INSTANTIATE_TEST_SUITE_P(Cases, TouchDeckOffer,
                         ::testing::Values(OfferCase{"DesktopNoTouch", false, false, -1, false},
                                           OfferCase{"DesktopMouseClick", false, false, 0, false},
                                           OfferCase{"DesktopFingerOnTheMenus", false, false, 1,
                                                     true},
                                           OfferCase{"DesktopSettingAlways", false, true, -1, true},
                                           OfferCase{"PhoneFromTheStart", true, false, -1, true}),
                         testing_support::CaseName());

TEST_F(TouchDeck, TheSettingsButtonTogglesWhenTheControlsShowAndSaysSo) {
  UiHarness game(folder.Path());
  game.Run(2);
  game.Click("HomePage/ButtonSettings");
  game.FinishSwitch();
  EXPECT_EQ(game.Text("SettingsPage/ButtonShow"), "SHOW: ON TOUCH");
  // The first click goes from on touch to always and the second goes back, so both the label and
  // the stored choice are checked in each direction.
  game.Click("SettingsPage/ButtonShow");
  EXPECT_EQ(game.Text("SettingsPage/ButtonShow"), "SHOW: ALWAYS");
  EXPECT_TRUE(SettingsPage::ControlsShownAlways()) << "saved";
  game.Click("SettingsPage/ButtonShow");
  EXPECT_EQ(game.Text("SettingsPage/ButtonShow"), "SHOW: ON TOUCH");
  EXPECT_FALSE(SettingsPage::ControlsShownAlways());
}

TEST_F(TouchDeck, EveryButtonAnswersTouchesBeyondItsPictureAndNoneOverlap) {
  UiHarness game(folder.Path());
  game.StartClassic();
  // The controls must be up before they are measured: the layout's Find gives null for an object
  // that is not shown, and its result is dereferenced below.
  Tap(game, {640, 400});
  TouchControls& controls = *TouchControls::Instance;
  std::vector<engine::ScreenRect> hits;
  for (const TouchControls::Control* c :
       {&controls.Left, &controls.Right, &controls.Down, &controls.Jump, &controls.Fire}) {
    auto* hit = c->button->GetComponent<engine::UiRect>();
    auto* picture = c->image->GetComponent<engine::UiRect>();
    EXPECT_LT(picture->sizeDelta.x, 0) << "the picture sits inside the hit area";
    EXPECT_GE(hit->sizeDelta.x, 96) << "at least 48 dp on a phone of twice the density";
    engine::UiLayoutPass layout;
    layout.Build(game.scene(), {1280, 720});
    hits.push_back(layout.Find(c->button->gameObject())->rect);
  }
  for (size_t i = 0; i < hits.size(); ++i) {
    // Starting at i + 1 compares each pair once, ten pairs for five buttons. Areas that only share
    // an edge pass, since their common width or height is 0.
    for (size_t j = i + 1; j < hits.size(); ++j) {
      engine::ScreenRect both = hits[i].Intersect(hits[j]);
      EXPECT_TRUE(both.w <= 0 || both.h <= 0) << i << " and " << j << " overlap";
    }
  }
}

TEST_F(TouchDeck, InTheBonusRoomTheHeroAndBothPipesStayAboveTheDeck) {
  UiHarness game(folder.Path());
  game.StartClassic();
  ASSERT_FALSE(game.map().PipesIn.empty());
  // Starts on the level's first entrance pipe, with 30 frames to settle before Down is pressed.
  game.PutHero(game.map().PipesIn.front()->transform().position().xy());
  game.Run(30);
  game.keys.Press(Key::Down);
  // Down stays held until the map has changed to the bonus room's file, for at most 600 frames.
  // The key is released before the result is asserted.
  int down = game.RunUntil(
      [&] { return game.map().currentFile().find("levelp11") != std::string::npos; }, 600);
  game.keys.Release(Key::Down);
  ASSERT_GT(down, 0);
  game.Run(90);  // out of the arrival pipe and onto the floor
  ASSERT_TRUE(game.hero()._isGrounded);
  // The default controls, and the biggest and highest the settings page offers.
  for (int worst = 0; worst < 2; ++worst) {
    // The first pass takes size entry 1 and lift entry 0, the second the last entry of each table,
    // so a longer table is still tested at its end.
    int size =
        worst ? SettingsPage::kSizes[std::size(SettingsPage::kSizes) - 1] : SettingsPage::kSizes[1];
    int lift =
        worst ? SettingsPage::kLifts[std::size(SettingsPage::kLifts) - 1] : SettingsPage::kLifts[0];
    SCOPED_TRACE("size " + std::to_string(size) + "%, lift " + std::to_string(lift));
    engine::Prefs::SetInt(SettingsPage::kTouchSizeKey, size);
    engine::Prefs::SetInt(SettingsPage::kTouchLiftKey, lift);
    // The preferences are written first, so that the new size and lift are in the store when the
    // settings are applied.
    TouchControls::Instance->ApplySettings();
    // A touch is needed again because the Down key hid the controls, and without them the view
    // makes no room for the deck.
    game.keys.PointerDown(1, {640, 300});
    game.Run(1);
    game.keys.PointerUp(1, {640, 300});
    game.Run(2);
    ASSERT_TRUE(ControlsShown());
    float deckTop = 720 - TouchControls::Instance->Deck->sizeDelta.y;
    EXPECT_LT(HeroFeetOnScreen(game), deckTop) << "the hero on the room's floor";
    std::vector<engine::GameObject*> pipes = game.Built("Pipe");
    ASSERT_FALSE(pipes.empty());
    for (engine::GameObject* pipe : pipes) {
      engine::Bounds box = pipe->GetComponent<engine::Collider>()->bounds();
      // The middle of the pipe's upper edge, in world units with y up: a box centred at y 3 and 2
      // high gives 4. WorldToScreen then turns it into a screen height to compare with the deck.
      engine::Vec2 top{box.center.x, box.center.y + box.size.y / 2};
      EXPECT_LT(engine::Camera::main()->WorldToScreen(top).y, deckTop)
          << "a pipe mouth at x " << box.center.x;
    }
  }
}

TEST_F(TouchDeck, TutorialHintsShowWholeOnAPanelInsteadOfOverTheWorld) {
  UiHarness game(folder.Path());
  game.StartClassic();
  TextTutorial::Instance->Show("按 → 向右跑，按 ← 向左跑", {1, 1});
  // The panel is checked a frame after Show, and again a frame after Hide.
  game.Run(1);
  EXPECT_TRUE(game.Shown("GamePage/HintPanel"));
  EXPECT_EQ(game.Text("GamePage/HintPanel"), "按 → 向右跑，按 ← 向左跑");
  EXPECT_FALSE(TextTutorial::Instance->_view->enabled()) << "not drawn in the world too";
  TextTutorial::Instance->Hide();
  game.Run(1);
  EXPECT_FALSE(game.Shown("GamePage/HintPanel"));
}

}  // namespace
