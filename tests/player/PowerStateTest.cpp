/*
 * Checks what changes with the hero's power: body, skeleton and measures with his size, fire
 * power, the blinking protection after a hit, death, reset and star power. The tests call the
 * hero's methods directly and read his public state, stepping frames only where time matters. Size
 * decides the outcome of a hit, since KillPlayer shrinks a big hero and kills a small one, whereas
 * Kill takes a life at any size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Color.h"
#include "level/GameMap.h"
#include "platforms/TienProtect.h"
#include "tests/player/HeroHarness.h"

using hero_testing::HeroHarness;
using hero_testing::kFrame;

namespace {

class PowerStates : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("flat");
    // Gives the hero time to land, so the tests begin with him at rest.
    game.Run(30);
  }
  PlayerController& hero() { return game.hero(); }
  bool Active(engine::Collider* body) { return body->gameObject().activeSelf(); }
  HeroHarness game;
};

TEST_F(PowerStates, SizeSwitchesBodySkeletonAndMeasures) {
  struct Case {
    bool big;
    const char* skeleton;
    float height;
  };
  // Big comes first because the hero starts small; this way both calls really change his size.
  const Case cases[] = {{true, "AnimationBig", 0.98f}, {false, "AnimationSmall", 0.5f}};
  for (const Case& c : cases) {
    if (c.big) {
      hero().SetBig();
    } else {
      hero().SetSmall();
    }
    EXPECT_EQ(hero().IsBig, c.big);
    EXPECT_EQ(Active(hero().BigCenter), c.big);
    EXPECT_EQ(Active(hero().SmallCenter), !c.big);
    EXPECT_EQ(hero().PlayerAnimation->gameObject().name(), c.skeleton);
    EXPECT_TRUE(hero().PlayerAnimation->gameObject().activeSelf());
    // The bounds carry the physics skin around the shape.
    EXPECT_NEAR(hero()._boundsize.y, c.height, 0.03f) << c.skeleton;
    EXPECT_EQ(hero().ColliderTransform,
              &(c.big ? hero().BigCenter : hero().SmallCenter)->transform());
  }
}

TEST_F(PowerStates, FirePowerGoesWithTheSize) {
  hero().SetBig();
  hero().CanAttack = true;
  // Growing again while already big has to leave the fire power alone; only shrinking takes it
  // away.
  hero().SetBig();
  EXPECT_TRUE(hero().CanAttack) << "growing keeps it";
  hero().SetSmall();
  EXPECT_FALSE(hero().CanAttack);
}

TEST_F(PowerStates, ABigHeroHitShrinksAndBlinksProtectedForThreeSeconds) {
  hero().SetBig();
  hero().CanAttack = true;
  hero().KillPlayer();
  EXPECT_FALSE(hero().IsBig);
  EXPECT_FALSE(hero().CanAttack);
  EXPECT_TRUE(hero().IsProteced);
  EXPECT_TRUE(hero().IsPlaying);
  bool dimmed = false;
  int frames = game.RunUntil(
      [&] {
        // The colour is sampled inside the wait condition, frame by frame, since after the wait it
        // is white again and the blinking could no longer be seen.
        dimmed |= hero().PlayerAnimation->color().a < 1.0f;
        return !hero().IsProteced;
      },
      400);
  // Three seconds are 180 frames at 60 a second; the limit of 400 only stops a protection that
  // does not end.
  EXPECT_NEAR(frames * kFrame, 3.0f, 2 * kFrame);
  EXPECT_TRUE(dimmed) << "blinked";
  EXPECT_EQ(hero().PlayerAnimation->color(), engine::Color::White());
  EXPECT_EQ(hero().deathCount(), 0);
}

TEST_F(PowerStates, BlinkingSwitchesAboutEverySixFrames) {
  hero().StartSequence(hero().SmallProtect(), "SmallProtect");
  EXPECT_EQ(hero().PlayerAnimation->color(), engine::Color::White()) << "starts white";
  std::vector<int> switches;
  engine::Color shown = hero().PlayerAnimation->color();
  for (int frame = 1; frame <= 48; ++frame) {
    game.Run(1);
    engine::Color now = hero().PlayerAnimation->color();
    if (!(now == shown)) switches.push_back(frame);
    shown = now;
  }
  // Even with the longest allowed gap of 7 frames, 48 frames hold 6 switches (6 * 7 = 42); with
  // gaps of 6 they hold 8.
  ASSERT_GE(switches.size(), 6u);
  for (size_t i = 1; i < switches.size(); ++i) {
    // Six frames' time, which the wait may round up to the next frame.
    int gap = switches[i] - switches[i - 1];
    EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap;
  }
  // Brings the total to 78 frames, or 1.3 s, which is past the one second of protection.
  game.Run(30);
  EXPECT_FALSE(hero().IsProteced) << "one second for the small protection";
  EXPECT_EQ(hero().PlayerAnimation->color(), engine::Color::White());
}

TEST_F(PowerStates, ResetPlayerPutsBackAPlayingHeroOfTheGivenSize) {
  // He is still small here, so the hit kills him and the reset has a dead hero to bring back.
  hero().KillPlayer();
  ASSERT_FALSE(hero().IsPlaying);
  hero().IsImmortal = true;
  hero().ResetPlayer(true);
  EXPECT_TRUE(hero().IsPlaying);
  EXPECT_TRUE(hero().IsBig);
  EXPECT_FALSE(hero().IsImmortal);
  EXPECT_FALSE(hero().IsProteced);
  EXPECT_TRUE(Active(hero().BigCenter));
  EXPECT_FALSE(Active(hero().SmallCenter));
  EXPECT_EQ(hero()._curSpeed, 0.0f);
  EXPECT_EQ(hero().PlayerAnimation->currentClip(), "nghi");
  EXPECT_FLOAT_EQ(hero().PlayerRigid->gravityScale(), 2.5f);
}

TEST_F(PowerStates, KillAtTimeOutIgnoresSizeAndProtection) {
  hero().SetBig();
  // Protection is switched on so that the kill has something to ignore, just as the size above
  // would turn a plain hit into shrinking.
  hero().IsProteced = true;
  int lives = game.hub().Live;
  hero().Kill();
  EXPECT_FALSE(hero().IsPlaying);
  EXPECT_EQ(hero().PlayerAnimation->currentClip(), "chet");
  EXPECT_FALSE(Active(hero().BigCenter));
  EXPECT_FALSE(Active(hero().SmallCenter));
  EXPECT_EQ(game.hub().Live, lives - 1);
  EXPECT_FLOAT_EQ(hero().PlayerRigid->gravityScale(), 1.0f);
  // Read before a frame runs, so gravity has not yet slowed the upward throw of 5.
  EXPECT_FLOAT_EQ(game.heroVelocity().y, 5.0f);
}

TEST_F(PowerStates, TheStarCompanionLeavingEndsStarPower) {
  hero().IsImmortal = true;
  ASSERT_NE(TienProtect::Instance, nullptr);
  // Calls the listeners directly, which raises the event without having to play the companion's
  // exit.
  for (auto& listener : TienProtect::Instance->OnTienExit) listener();
  EXPECT_FALSE(hero().IsImmortal);
}

}  // namespace
