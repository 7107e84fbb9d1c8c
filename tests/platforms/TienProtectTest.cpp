/*
 * Checks the companion that accompanies a starred hero: how it arrives, follows, changes sides and
 * leaves, and that its departure ends the star. The fixture starts a flat level and picks up the
 * hidden companion; a test then takes a star and lets game time pass in frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SpriteAnimator.h"
#include "platforms/TienProtect.h"
#include "tests/player/HeroHarness.h"

using engine::Vec3;
using hero_testing::HeroHarness;

namespace {

class Companion : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, so the tests use the companion without checking it
  // for null.
  void SetUp() override {
    game.StartFixture("flat");
    game.Run(30);
    companion = TienProtect::Instance;
    ASSERT_NE(companion, nullptr);
    ASSERT_FALSE(companion->gameObject().activeSelf()) << "hidden until a star";
  }
  /// What taking a star does: the hero is starred and the companion shows up.
  void TakeStar() {
    game.hero().IsImmortal = true;
    companion->gameObject().SetActive(true);
  }
  Vec3 At() { return companion->transform().position(); }
  void RunSeconds(float seconds) { game.Run(static_cast<int>(std::lround(seconds * 60))); }

  HeroHarness game;
  TienProtect* companion = nullptr;
};

// The checks fall at 0, 3, 9.9 and 10.9 s, on either side of the change from following to flying
// off at 10 s. About 66 more frames then lead to 12 s, and the tolerance of 0.05 s is three
// frames.
TEST_F(Companion, ArrivesAboveTrailsBehindFliesOffAndEndsTheStarAtTwelveSeconds) {
  Vec3 hero = game.heroPosition();
  TakeStar();
  EXPECT_NEAR(At().x, hero.x, 1e-4f);
  EXPECT_NEAR(At().y, hero.y + 4, 1e-4f) << "shows up 4 units above the hero";
  RunSeconds(3);
  hero = game.heroPosition();
  EXPECT_NEAR(At().x, hero.x - 0.5f, 0.01f) << "half a unit behind a hero facing right";
  EXPECT_NEAR(At().y, hero.y + 1, 0.01f) << "one unit above him";
  EXPECT_EQ(companion->transform().localScale().x, 1.0f);
  RunSeconds(6.9f);
  EXPECT_TRUE(game.hero().IsImmortal);
  EXPECT_NEAR(At().y, hero.y + 1, 0.01f) << "still following just before 10 s";
  RunSeconds(1.0f);
  EXPECT_GT(At().x, hero.x + 0.5f) << "flying off to the upper right";
  EXPECT_GT(At().y, hero.y + 3.0f);
  EXPECT_TRUE(companion->gameObject().activeSelf());
  EXPECT_TRUE(game.hero().IsImmortal);
  int frames = game.RunUntil([&] { return !companion->gameObject().activeSelf(); }, 120);
  ASSERT_GT(frames, 0);
  float total = 10.9f + static_cast<float>(frames) / 60;
  EXPECT_NEAR(total, 12.0f, 0.05f) << "hides at 12 s";
  EXPECT_FALSE(game.hero().IsImmortal) << "and the star power ends with it";
  EXPECT_EQ(game.hero().PlayerAnimation->color(), engine::Color::White()) << "no more shimmer";
}

TEST_F(Companion, ASecondStarWhileItFliesDoesNotRestartItsTime) {
  TakeStar();
  RunSeconds(6);
  TakeStar();
  // This is 12.1 s after the first star but only 6.1 s after the second; a restarted clock would
  // keep the companion out until 18 s.
  RunSeconds(6.1f);
  EXPECT_FALSE(companion->gameObject().activeSelf());
  EXPECT_FALSE(game.hero().IsImmortal);
}

TEST_F(Companion, SwapsSidesAtThreeUnitsASecondWhenTheHeroTurns) {
  TakeStar();
  RunSeconds(3);
  Vec3 hero = game.heroPosition();
  game.hero().PlayerAnimation->SetFlipX(true);  // he now faces left
  // Six frames are 0.1 s, or 0.3 of the 1 unit between the two sides. The whole crossing takes a
  // third of a second, so the next second is ample for settling.
  game.Run(6);
  EXPECT_NEAR(At().x, hero.x - 0.5f + 3.0f * 0.1f, 0.01f) << "travels across at 3 units/s";
  EXPECT_EQ(companion->transform().localScale().x, 1.0f) << "facing its way across";
  RunSeconds(1);
  EXPECT_NEAR(At().x, hero.x + 0.5f, 0.01f) << "settled behind him";
  EXPECT_EQ(companion->transform().localScale().x, -1.0f) << "facing the way he looks";
}

TEST_F(Companion, HidingItFromOutsideDoesNotEndTheStar) {
  TakeStar();
  RunSeconds(2);
  companion->gameObject().SetActive(false);  // the hero's death or the boss's removal
  // Goes 2 s past the usual 12 s end, so neither the hiding nor the time passed while hidden may
  // clear the star.
  RunSeconds(12);
  EXPECT_TRUE(game.hero().IsImmortal);
}

}  // namespace
