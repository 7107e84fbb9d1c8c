/*
 * Checks when buttons with a press effect run their action, and how a pulsing element behaves when
 * it is hidden and shown. AddButton puts a UiRect, a UiButton and the effect on one object, and
 * Tap invokes the UiButton's click event. The effect then raises its own OnClick, at once for a
 * plain ButtonBase or after the animation for the others. Time is counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "tests/ui/UiHarness.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonColorChange.h"
#include "ui/ButtonMove.h"
#include "ui/ButtonScaleIn.h"
#include "ui/ButtonScaleOut.h"
#include "ui/ButtonScalePingPong.h"

using ui_testing::UiHarness;

namespace {

class ButtonEffects : public ::testing::Test {
 protected:
  /// A button on the home page with the effect `T`, counting its action.
  template <class T>
  T& AddButton(UiHarness& game, int& fired) {
    engine::GameObject& object =
        game.scene().CreateObject("Effect", &game.Get("HomePage").transform());
    object.AddComponent<engine::UiRect>();
    object.AddComponent<engine::UiButton>();
    auto& effect = object.AddComponent<T>();
    // The counter is captured by reference, so it must live as long as the button can still fire.
    effect.OnClick.AddListener([&fired] { ++fired; });
    return effect;
  }
  // Invokes the event directly, so no pointer position, hit test or frame is involved.
  static void Tap(ButtonBase& button) { button.GetComponent<engine::UiButton>()->onClick.Invoke(); }
  engine::testing::TempFolder folder;
};

TEST_F(ButtonEffects, AnEffectFiresOnceAfterItsAnimationAndIgnoresPressesMeanwhile) {
  struct Case {
    const char* name;
    std::function<ButtonBase&(UiHarness&, int&)> make;
  };
  const Case cases[] = {
      {"colour",
       [this](UiHarness& g, int& n) -> ButtonBase& { return AddButton<ButtonColorChange>(g, n); }},
      {"move down",
       [this](UiHarness& g, int& n) -> ButtonBase& { return AddButton<ButtonMoveDown>(g, n); }},
      {"move left",
       [this](UiHarness& g, int& n) -> ButtonBase& { return AddButton<ButtonMoveLeft>(g, n); }},
      {"scale in",
       [this](UiHarness& g, int& n) -> ButtonBase& { return AddButton<ButtonScaleIn>(g, n); }},
      {"scale out",
       [this](UiHarness& g, int& n) -> ButtonBase& { return AddButton<ButtonScaleOut>(g, n); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A store for each case keeps saved data from passing between effects.
    engine::testing::TempFolder store;
    UiHarness game(store.Path());
    game.Run(1);
    int fired = 0;
    ButtonBase& button = c.make(game, fired);
    auto& rect = *button.GetComponent<engine::UiRect>();
    // A copy, because the move effects change the position through `rect`.
    engine::Vec2 place = rect.anchoredPosition;
    Tap(button);
    EXPECT_FALSE(button.Active);
    game.Run(6);  // 0.1 s: a second tap
    Tap(button);
    EXPECT_EQ(fired, 0) << "nothing before the effect ends";
    // 6 + 8 frames make about 0.23 s, just past the 0.2 s effect. Had the second tap restarted it,
    // only 0.13 s would have passed and `fired` would still be 0.
    game.Run(8);
    EXPECT_EQ(fired, 1) << "once, 0.2 s after the first tap";
    EXPECT_TRUE(button.Active);
    EXPECT_NEAR(rect.transform().localScale().x, 1, 1e-4) << "back to its size";
    EXPECT_NEAR(rect.anchoredPosition.y, place.y, 1e-3) << "and its place";
    // The pause popup's buttons work while the game stands still.
    engine::Time::SetTimeScale(0);
    Tap(button);
    // The same 14 frames as before, now with scaled time at zero, so the effect has to run on
    // unscaled time.
    game.Run(14);
    EXPECT_EQ(fired, 2);
    // The scale is static and would otherwise stay at zero for the next case.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(ButtonEffects, APlainButtonFiresAtOnceEveryTime) {
  UiHarness game(folder.Path());
  game.Run(1);
  int fired = 0;
  ButtonBase& button = AddButton<ButtonBase>(game, fired);
  Tap(button);
  Tap(button);
  EXPECT_EQ(fired, 2);
}

TEST_F(ButtonEffects, APulsingElementStartsAgainFromItsSizeWhenShownAgain) {
  UiHarness game(folder.Path());
  game.Run(1);
  engine::GameObject& object =
      game.scene().CreateObject("Pulse", &game.Get("HomePage").transform());
  object.AddComponent<engine::UiRect>();
  object.AddComponent<ButtonScalePingPong>();
  game.Run(9);  // 0.15 s of the 0.2 s way out
  float grown = object.transform().localScale().x;
  EXPECT_GT(grown, 1.05f);
  // 21 frames in all, 0.35 s, so the pulse is past its peak at 0.2 s and shrinking.
  game.Run(12);
  EXPECT_LT(object.transform().localScale().x, grown) << "and back";
  object.SetActive(false);
  game.Run(30);
  object.SetActive(true);
  // Checked before any frame runs, so the size has to be reset by the activation itself.
  EXPECT_EQ(object.transform().localScale().x, 1);
  game.Run(9);
  // Nine frames after showing, the size must match the first nine. A pulse that resumed from where
  // it was hidden would be at another point.
  EXPECT_NEAR(object.transform().localScale().x, grown, 0.01f) << "the same pulse again";
}

}  // namespace
