/*
 * Checks the hero's running, braking, jumping, head bumps and landing on a flat level with one
 * wall. The fixture lets him settle on the floor first; each test then presses scripted keys, runs
 * frames and reads his speed, flags, clip and gravity. Expected speeds are worked out frame by
 * frame from the previous speed, and jump heights are measured from the floor top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameLayers.h"
#include "tests/player/HeroHarness.h"
#include "world/BasicBox.h"

using engine::Key;
using hero_testing::HeroHarness;
using hero_testing::kFrame;

namespace {

// The flat fixture: floor top at row 12, a wall at column 30 (rows 8-11), tiles of 0.56.
using testing_support::kFloorTop;
using testing_support::kTile;
// The wall's left face: column 30 is centred at 16.8, less half a tile gives 16.52.
constexpr float kWallLeft = 30 * kTile - kTile / 2;

/// A block on the "Box" layer that counts the strikes it receives.
class CountingBlock : public BasicBox {
 public:
  // Doesn't call the base method, so a strike changes nothing but the count and a repeated strike
  // would be seen.
  void PlayerHitBox() override { ++strikes; }
  int strikes = 0;
};

class Movement : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("flat");
    game.Run(30);  // land and settle
    ASSERT_TRUE(game.hero()._isGrounded);
  }
  PlayerController& hero() { return game.hero(); }

  /// A counting block whose bottom is `gap` above the hero's head.
  CountingBlock& BlockAbove(float gap) {
    engine::GameObject& object = game.scene().CreateObject("TestBlock");
    object.SetLayer(GameLayers::kBox);
    engine::Vec3 feet = game.heroPosition();
    // The hero's position is at his feet, so his height is added to reach his head. The block is
    // placed by its centre, half a tile higher: feet at 0, a height of 0.6 and a gap of 1 put its
    // bottom at 1.6 and its centre at 1.88.
    float bottom = feet.y + hero()._boundsize.y + gap;
    object.transform().SetPosition({feet.x, bottom + kTile / 2, 0});
    object.AddComponent<engine::BoxCollider>().SetSize({kTile, kTile});
    return object.AddComponent<CountingBlock>();
  }

  HeroHarness game;
};

TEST_F(Movement, HoldingRightApproachesTopSpeedAndReleasingBrakesToZero) {
  game.keys.Press(Key::Right);
  float speed = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game.Run(1);
    // Each frame closes a share of 3 * dt of the gap to the top speed of 5. At 60 frames a second
    // that is 5%: 0, 0.25, 0.4875 and so on, about 4.95 after 90 frames, so 5 itself is never
    // reached.
    float expected = speed + (5.0f - speed) * 3.0f * kFrame;
    ASSERT_NEAR(hero()._curSpeed, expected, 1e-5f) << "frame " << frame;
    // Continues from the measured speed, so rounding differences don't add up over the frames.
    speed = hero()._curSpeed;
  }
  EXPECT_GT(speed, 4.7f);
  EXPECT_LT(speed, 5.0f);

  game.keys.Release(Key::Right);
  int frames = 0;
  while (speed > 0 && frames < 120) {
    game.Run(1);
    ++frames;
    // Braking takes 15 * dt of the speed each frame, a quarter at 60 frames a second. That alone
    // would never reach 0, hence the snap. From 4.95 it takes about 15 frames.
    float expected = speed > 0.1f ? speed - speed * 15.0f * kFrame : 0.0f;
    ASSERT_NEAR(hero()._curSpeed, expected, 1e-5f) << "release frame " << frames;
    speed = hero()._curSpeed;
  }
  EXPECT_EQ(speed, 0.0f) << "below 0.1 the speed snaps to 0";
  EXPECT_LT(frames, 40);
}

TEST_F(Movement, RunningIntoAWallStopsAtItWithSpeedZero) {
  game.keys.Press(Key::Right);
  game.Run(240);
  float right = game.heroPosition().x + hero()._boundsize.x / 2;
  EXPECT_EQ(hero()._curSpeed, 0.0f);
  EXPECT_LE(right, kWallLeft + 0.01f);
  EXPECT_GT(right, kWallLeft - 0.2f) << "stops at the wall, not short of it";
  float x = game.heroPosition().x;
  // The key is still held, so an unchanged x shows that he doesn't creep or jitter against the
  // wall.
  game.Run(30);
  EXPECT_EQ(game.heroPosition().x, x);
}

TEST_F(Movement, TheHeroNeverPassesTheLeftEdgeOfTheFurthestView) {
  game.keys.Press(Key::Right);
  game.Run(150);
  game.keys.Release(Key::Right);
  game.keys.Press(Key::Left);
  ManagerController& hub = game.hub();
  float lowest = game.heroPosition().x;
  for (int frame = 0; frame < 240; ++frame) {
    game.Run(1);
    lowest = std::min(lowest, game.heroPosition().x);
  }
  // The limit moves with the furthest view. With LengMove 10, Cam_Width 5 and a body 0.4 wide it
  // is 5.4. The checks allow 5 * kFrame, the distance covered in one frame at top speed.
  float edge = hub.LengMove - hub.Cam_Width + hero()._boundsize.x;
  EXPECT_GT(hub.LengMove, hub.Cam_Width) << "the view has scrolled";
  EXPECT_GE(lowest, edge - 5.0f * kFrame) << "at most one frame's step past the edge";
  EXPECT_LT(game.heroPosition().x, edge + 5.0f * kFrame) << "he walked up to the edge";
  // Coasting left stops there too.
  game.keys.Release(Key::Left);
  // No key is held now, so this speed tests the limit on the coasting path as well.
  hero()._curSpeed = -5;
  game.Run(30);
  EXPECT_GE(game.heroPosition().x, edge - 5.0f * kFrame);
}

TEST_F(Movement, PressingLeftWhileRunningRightTurnsAroundOnlyOnceTheSpeedIsNegative) {
  game.keys.Press(Key::Right);
  game.Run(60);
  game.keys.Release(Key::Right);
  game.keys.Press(Key::Left);
  game.Run(1);
  EXPECT_EQ(hero().PlayerAnimation->currentClip(), "quay lai");
  EXPECT_FALSE(hero().PlayerAnimation->flipX()) << "still facing right while drifting";
  game.RunUntil([&] { return hero()._curSpeed < 0; }, 120);
  // One more frame lets the sprite follow the speed that has just turned negative.
  game.Run(1);
  EXPECT_TRUE(hero().PlayerAnimation->flipX()) << "faces left once moving left";
}

TEST_F(Movement, InTheAirOnlyTurningLeftShowsTheTurnAround) {
  struct Case {
    Key from;
    Key to;
    bool turnAround;
  };
  for (Case c : {Case{Key::Right, Key::Left, true}, Case{Key::Left, Key::Right, false}}) {
    HeroHarness fresh;
    fresh.StartFixture("flat");
    // Column 10 leaves him room to run either way, since one case starts towards the left.
    fresh.PutHero(10 * kTile, kFloorTop);
    fresh.Run(20);
    fresh.keys.Press(c.from);
    fresh.Run(40);
    fresh.keys.Press(Key::Space);
    fresh.Run(8);
    ASSERT_FALSE(fresh.hero()._isGrounded);
    fresh.keys.Release(c.from);
    fresh.keys.Press(c.to);
    fresh.Run(1);
    EXPECT_EQ(fresh.hero().PlayerAnimation->currentClip() == "quay lai", c.turnAround)
        << "towards " << (c.to == Key::Left ? "left" : "right");
    EXPECT_EQ(fresh.hero()._isDrifting, c.turnAround);
  }
}

/// Highest feet height above the floor over one jump.
float JumpPeak(HeroHarness& game, bool hold) {
  game.keys.Press(Key::Space);
  // Released before any frame runs, so the jump gets the press but no holding time.
  if (!hold) game.keys.Release(Key::Space);
  float peak = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game.Run(1);
    peak = std::max(peak, game.heroPosition().y - kFloorTop);
  }
  game.keys.Release(Key::Space);
  return peak;
}

TEST_F(Movement, AJumpRisesAtTenAndHoldingBoostsItForAQuarterSecond) {
  game.keys.Press(Key::Space);
  game.Run(1);
  EXPECT_TRUE(hero()._isJumping);
  EXPECT_TRUE(hero()._canJumpHigher);
  game.Run(20);
  EXPECT_FALSE(hero()._canJumpHigher) << "the boost ends";
  EXPECT_GE(hero()._timeForJumpHigher, 0.25f);
  // The timer stops on the first frame at or past 0.25 s, so it may overshoot by up to one frame.
  EXPECT_LT(hero()._timeForJumpHigher, 0.25f + kFrame + 1e-4f);
  game.keys.Release(Key::Space);
  game.Run(90);
  ASSERT_TRUE(hero()._isGrounded);
  EXPECT_FALSE(hero()._isJumping) << "cleared on landing";

  float tap = JumpPeak(game, false);
  // A pause on the floor, so that the second jump starts from rest like the first.
  game.Run(30);
  float held = JumpPeak(game, true);
  // v² / 2g with gravity 9.81 × 2.5 gives 2.04 units; the physics steps make it a little less.
  EXPECT_GT(tap, 1.8f);
  EXPECT_LT(tap, 2.1f);
  // The boost of 6.4 × dt per frame for 0.25 s adds about half a unit.
  EXPECT_GT(held - tap, 0.3f);
  EXPECT_LT(held - tap, 0.7f);
}

TEST_F(Movement, AHeadBumpStopsTheRiseAtOnceAndStrikesTheBlockOnce) {
  // A gap of 1 is well within a jump of about 2 units, so he hits the block while still rising.
  CountingBlock& block = BlockAbove(1.0f);
  game.keys.Press(Key::Space);
  int frame = game.RunUntil([&] { return block.strikes > 0; }, 60);
  ASSERT_GT(frame, 0) << "the block was struck";
  // The strike set -0.001; the step that followed added one step of gravity (9.81 × 2.5).
  EXPECT_NEAR(game.heroVelocity().y, -0.001f - 9.81f * 2.5f * 0.02f, 1e-3f);
  EXPECT_FALSE(hero()._canJumpHigher);
  // Enough frames to fall back and land; the count must not go up on the way.
  game.Run(90);
  EXPECT_EQ(block.strikes, 1);
  EXPECT_TRUE(hero()._isGrounded);
}

TEST_F(Movement, ASpentBlockStopsTheHeroOnlyPhysically) {
  CountingBlock& block = BlockAbove(1.0f);
  // Marks the block as spent before the jump, so it is no longer struck but its collider still
  // blocks him.
  block.IsActived = true;
  EXPECT_EQ(hero().CheckHeader(), nullptr);
  game.keys.Press(Key::Space);
  float top = game.heroPosition().y;
  for (int frame = 0; frame < 90; ++frame) {
    game.Run(1);
    top = std::max(top, game.heroPosition().y);
  }
  EXPECT_EQ(block.strikes, 0);
  float blockBottom = block.transform().position().y - kTile / 2;
  EXPECT_LT(top + hero()._boundsize.y, blockBottom + 0.05f) << "the block held him down";
}

TEST_F(Movement, LandingAfterAJumpRestoresTheGroundedGravity) {
  game.keys.Press(Key::Space);
  // Without the boost the rise lasts 10 / (9.81 * 2.5), about 0.41 s or 25 frames at 60 a second,
  // so after 40 frames he is on his way down.
  game.Run(40);
  EXPECT_FLOAT_EQ(hero().PlayerRigid->gravityScale(), 3.0f) << "falling after the apex";
  EXPECT_EQ(hero().PlayerAnimation->currentClip(), "nhay len");
  game.keys.Release(Key::Space);
  game.RunUntil([&] { return hero()._isGrounded; }, 120);
  EXPECT_FLOAT_EQ(hero().PlayerRigid->gravityScale(), 2.5f);
}

TEST_F(Movement, DownInTheAirOrAwayFromAPipeDoesNothing) {
  game.keys.Press(Key::Down);
  game.Run(5);
  EXPECT_FALSE(hero()._isSlipOn);
  game.keys.Release(Key::Down);
  // The button sends a single call instead of being held like a key, so its request must be gone
  // after one frame even though there is no pipe to use it.
  hero().ButtonDownEnter();
  game.Run(1);
  EXPECT_FALSE(hero()._isMoveDown) << "the button acts once per press";
}

}  // namespace
