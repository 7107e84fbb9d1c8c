/*
 * Plays the game through its on-screen buttons, from a pointer landing on a button to what the
 * hero does. The fixture makes sure the controls exist and are shown, then starts a flat level;
 * the tests put down and lift pointers by number, step frames, and compare both the hero's state
 * and the button's sprite. Different numbers stand for different fingers, so two buttons can be
 * held at once.
 */
#include <gtest/gtest.h>

#include "engine/pool/ObjectPool.h"
#include "engine/ui/UiImage.h"
#include "scene/ControlsScene.h"
#include "tests/player/HeroHarness.h"
#include "ui/TouchControls.h"

using hero_testing::HeroHarness;

namespace {

// Headless, pointers are in pixels of the 1280x720 reference layout, y down. The input system
// runs ahead of the game scene's interface system, as in the program: a touch acts in the frame
// it lands.
constexpr engine::Vec2 kLeftButton{90, 720 - 90};
// Neighbouring buttons are 150 pixels apart: 90, 240 and 390 from the left, and 95 and 245 from
// the right, which gives x 1185 and 1035. The five points share y 630.
constexpr engine::Vec2 kRightButton{240, 720 - 90};
constexpr engine::Vec2 kDownButton{390, 720 - 90};
constexpr engine::Vec2 kJumpButton{1280 - 95, 720 - 90};
constexpr engine::Vec2 kFireButton{1280 - 245, 720 - 90};

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    // Built only if the scene has none, since with a second set it would be unclear which one the
    // search below returns.
    if (!game.scene().Find("TouchControls")) BuildTouchControls(game.scene());
    controls = game.scene().FindObjectOfType<TouchControls>();
    ASSERT_NE(controls, nullptr);
    controls->touchFirst = true;  // as on a phone: shown before the first touch
    game.StartFixture("flat");
    game.Run(20);
  }
  PlayerController& hero() { return game.hero(); }
  HeroHarness game;
  TouchControls* controls = nullptr;
};

TEST_F(Touch, HoldRightWhileTappingAndHoldingJump) {
  float x = game.heroPosition().x;
  game.keys.PointerDown(1, kRightButton);
  game.Run(10);
  EXPECT_TRUE(hero()._isMoveRight);
  EXPECT_GT(game.heroPosition().x, x);
  EXPECT_EQ(controls->Right.image->sprite, controls->Right.pressed) << "shows it is held";

  game.keys.PointerDown(2, kJumpButton);
  // Exactly one frame, because the boost time checked below is still zero only in the frame of the
  // press.
  game.Run(1);
  EXPECT_TRUE(hero()._isJumping) << "a second finger jumps";
  EXPECT_EQ(hero()._timeForJumpHigher, 0.0f) << "the press frame only jumps";
  game.Run(5);
  EXPECT_GT(hero()._timeForJumpHigher, 0.0f) << "holding boosts";
  EXPECT_TRUE(hero()._isMoveRight) << "still running";

  game.keys.PointerUp(2, kJumpButton);
  game.keys.PointerUp(1, kRightButton);
  game.Run(2);
  EXPECT_FALSE(hero()._isMoveRight);
  EXPECT_EQ(controls->Right.image->sprite, controls->Right.normal);
}

TEST_F(Touch, LeftAndDownSteerAndFireThrows) {
  game.keys.PointerDown(1, kLeftButton);
  game.Run(2);
  EXPECT_TRUE(hero()._isMoveLeft);
  game.keys.PointerUp(1, kLeftButton);
  game.Run(2);
  EXPECT_FALSE(hero()._isMoveLeft);
  game.keys.PointerDown(1, kDownButton);
  game.Run(2);
  EXPECT_EQ(controls->Down.image->sprite, controls->Down.pressed);
  game.keys.PointerUp(1, kDownButton);
  game.Run(2);

  hero().SetBig();
  // Set after SetBig and with no shrinking in between, because SetSmall takes the fire power away.
  hero().CanAttack = true;
  game.keys.PointerDown(3, kFireButton);
  game.Run(2);
  game.keys.PointerUp(3, kFireButton);
  game.Run(1);
  // The button was held for two frames, yet one bullet is expected: a press throws once and does
  // not repeat while held.
  EXPECT_EQ(engine::ObjectPool::Current()->spawnedCount("PlayerBullet"), 1u);
}

}  // namespace
