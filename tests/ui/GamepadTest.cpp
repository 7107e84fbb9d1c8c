#include <gtest/gtest.h>

#include "engine/input/LiveInput.h"
#include "engine/pool/ObjectPool.h"
#include "tests/ui/UiHarness.h"

using ui_testing::UiHarness;

namespace {

constexpr SDL_JoystickID kPad = 1;

/// The game driven by a gamepad, through the same SDL events a real pad sends.
class Gamepad : public ::testing::Test {
 protected:
  void SetUp() override { game.input().SetSource(&pad); }
  void TearDown() override { game.input().SetSource(&game.keys); }

  /// One press of `button`, then time for a press effect to end.
  void Tap(SDL_GameControllerButton button) {
    pad.HandleEvent(Button(button, true));
    game.Run(1);
    pad.HandleEvent(Button(button, false));
    game.Run(UiHarness::kEffectFrames);
  }
  static SDL_Event Button(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kPad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
  }
  size_t fireballs() { return engine::ObjectPool::Current()->spawnedCount("PlayerBullet"); }

  engine::testing::TempFolder folder;
  UiHarness game{folder.Path()};
  engine::LiveInput pad;
};

TEST_F(Gamepad, BGoesBackOnEveryPageAndPopupButThrowsFireInPlay) {
  game.Run(2);
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(game.currentPage(), "HomePage") << "the home page has nowhere to go back to";

  struct Step {
    const char* where;
    std::vector<SDL_GameControllerButton> reach;
    const char* shown;  // the page or popup B is pressed on
    const char* backTo;
  };
  const Step steps[] = {
      {"mode page", {SDL_CONTROLLER_BUTTON_A}, "ModePage", "HomePage"},
      {"Troll list",
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A},
       "TrollLevelPage",
       "ModePage"},
      {"Classic start dialog",
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_A},
       "GamePage/GameoverPopop",
       "ModePage"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.where);
    for (int back = 0; back < 3 && game.currentPage() != "HomePage"; ++back) {
      Tap(SDL_CONTROLLER_BUTTON_B);
      game.FinishSwitch();
    }
    ASSERT_EQ(game.currentPage(), "HomePage");
    for (SDL_GameControllerButton button : step.reach) {
      Tap(button);
      game.FinishSwitch();
    }
    ASSERT_TRUE(game.currentPage() == step.shown || game.Shown(step.shown));
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game.currentPage(), step.backTo);
    game.FinishSwitch();
  }

  // In play B is the fire button: it throws and does not pause.
  Tap(SDL_CONTROLLER_BUTTON_A);
  game.FinishSwitch();
  ASSERT_TRUE(game.Shown("GamePage/GameoverPopop"));
  Tap(SDL_CONTROLLER_BUTTON_A);
  game.Run(30);
  ASSERT_TRUE(game.hero().IsPlaying);
  game.hero().SetBig();
  game.hero().CanAttack = true;
  game.Run(20);
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(fireballs(), 1u);
  EXPECT_FALSE(game.Shown("GamePage/PausePopup"));
  EXPECT_TRUE(game.hero().IsPlaying);

  // Start pauses; on the pause popup B resumes, and that press throws nothing.
  game.Run(20);
  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(game.Shown("GamePage/PausePopup"));
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(game.Shown("GamePage/PausePopup"));
  EXPECT_TRUE(game.hero().IsPlaying);
  EXPECT_EQ(fireballs(), 1u) << "the press that resumed is not a throw";
}

}  // namespace
