#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "level/TextTutorial.h"
#include "tests/ui/UiHarness.h"
#include "ui/TouchControls.h"

using engine::Key;
using ui_testing::UiHarness;

namespace {

class TouchDeck : public ::testing::Test {
 protected:
  bool ControlsShown() { return TouchControls::Instance->Buttons->activeInHierarchy(); }
  /// The hero's feet on the 1280x720 screen, y down.
  float HeroFeetOnScreen(UiHarness& game) {
    engine::Camera& camera = *engine::Camera::main();
    return camera.WorldToScreen(game.hero().transform().position().xy()).y;
  }
  engine::testing::TempFolder folder;
};

TEST_F(TouchDeck, TheControlsShowOnlyInPlayAndTheViewKeepsTheHeroAboveThem) {
  UiHarness game(folder.Path());
  game.Run(2);
  EXPECT_FALSE(ControlsShown()) << "not under the menus";
  game.StartClassic();
  ASSERT_TRUE(game.hero().IsPlaying);
  EXPECT_TRUE(ControlsShown()) << "a mouse-only player gets them";
  float deckTop = 720 - TouchControls::Instance->Deck->sizeDelta.y;
  EXPECT_LT(HeroFeetOnScreen(game), deckTop) << "the hero stands above the deck";
  EXPECT_LT(engine::Camera::main()->viewShift.y, 0);

  // Keys hide them and give the view back; the next touch brings them again.
  game.keys.Press(Key::Right);
  game.Run(2);
  game.keys.Release(Key::Right);
  game.Run(1);
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(engine::Camera::main()->viewShift.y, 0);
  game.keys.PointerDown(1, {640, 400});
  game.Run(1);
  game.keys.PointerUp(1, {640, 400});
  game.Run(1);
  EXPECT_TRUE(ControlsShown());

  // A popup hides them.
  game.Press(Key::Escape);
  EXPECT_FALSE(ControlsShown());
}

TEST_F(TouchDeck, EveryButtonAnswersTouchesBeyondItsPictureAndNoneOverlap) {
  UiHarness game(folder.Path());
  game.StartClassic();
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
    for (size_t j = i + 1; j < hits.size(); ++j) {
      engine::ScreenRect both = hits[i].Intersect(hits[j]);
      EXPECT_TRUE(both.w <= 0 || both.h <= 0) << i << " and " << j << " overlap";
    }
  }
}

TEST_F(TouchDeck, TutorialHintsShowWholeOnAPanelInsteadOfOverTheWorld) {
  UiHarness game(folder.Path());
  game.StartClassic();
  TextTutorial::Instance->Show("按 → 向右跑，按 ← 向左跑", {1, 1});
  game.Run(1);
  EXPECT_TRUE(game.Shown("GamePage/HintPanel"));
  EXPECT_EQ(game.Text("GamePage/HintPanel"), "按 → 向右跑，按 ← 向左跑");
  EXPECT_FALSE(TextTutorial::Instance->_view->enabled()) << "not drawn in the world too";
  TextTutorial::Instance->Hide();
  game.Run(1);
  EXPECT_FALSE(game.Shown("GamePage/HintPanel"));
}

}  // namespace
