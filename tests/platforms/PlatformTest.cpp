/*
 * Plays small generated levels frame by frame and compares where platforms, saws and the hero end
 * up with positions worked out by hand. A test builds its scene, which also runs the level's first
 * frame, then fetches the platform by name and moves time on in frames of 1/60 second. Riding is
 * read from the hero's transform parent: the platform's transform while he is carried, null or
 * something else once he is let go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "platforms/platform_gravity.h"
#include "platforms/stand_destroy_block.h"
#include "tests/platforms/PlatformLevel.h"

using engine::Key;
using engine::Vec3;
using testing_support::ObjectLayer;
using namespace platform_testing;

namespace {

using Platforms = PlatformScene;

// Expected places are the distance travelled, folded back at the ends of the path. The motor at
// 3.5 s has covered 7 units: 2 left to 8, 4 right to 12, then 1 back to 11, which makes two turns.
// With the far end at 12.8, 2 s is 2.8 units out and 1.2 back, so 11.6.
TEST_F(Platforms, PathsStartTurnAndRunAtTwoUnitsASecond) {
  struct Case {
    const char* layer;
    std::vector<std::pair<std::string, std::string>> props;
    const char* name;
    float seconds;
    float x;
    float y;
    int turns;
  };
  // Each platform starts at (10, -1). The frame that reaches an end stops there, so each turn
  // may leave the platform up to one frame's step (1/30 unit) behind the ideal path.
  const Case cases[] = {
      {"platform_horizontal", {}, "PlatformHorizontal", 1.0f, 12, -1, 0},
      {"platform_horizontal", {}, "PlatformHorizontal", 2.0f, 12, -1, 1},  // turned at 13
      {"platform_horizontal", {{"1", "12"}}, "PlatformHorizontal", 2.5f, 13, -1, 1},     // at 14
      {"platform_horizontal", {{"1", "14"}}, "PlatformHorizontal", 2.0f, 11.6f, -1, 1},  // 12.8
      {"platform_motor", {}, "Motor", 0.5f, 9, -1, 0},   // leftwards first
      {"platform_motor", {}, "Motor", 1.5f, 9, -1, 1},   // turned at 8
      {"platform_motor", {}, "Motor", 3.5f, 11, -1, 2},  // turned at 12
      {"platform_motor_big", {}, "MotorBig", 1.0f, 8, -1, 0},
      {"platform_motor_big", {}, "MotorBig", 2.5f, 9, -1, 1},  // turned at 7
      {"platform_vertical", {}, "PlatformVertical", 1.0f, 10, 1, 0},
      {"platform_vertical", {}, "PlatformVertical", 2.0f, 10, 1, 1},  // turned at 2
      {"platform_vertical", {}, "PlatformVertical", 3.5f, 10, 0, 2},  // turned at -1
      {"platform_vertical_multiple", {}, "PlatformVerticalMultiple", 2.0f, 10, 1, 1},
  };
  constexpr float kStep = 2.0f / 60;
  for (const Case& c : cases) {
    Build({ObjectLayer(c.layer, {At(10, -1, c.props)})});  // runs the first frame
    engine::GameObject& plank = Only(c.name);
    // A platform set at one end of its path turns there in its first frame; a motor platform,
    // set in the middle, sets off at once.
    bool motor = std::string(c.name).starts_with("Motor");
    EXPECT_NEAR(Vec3::Distance(Where(plank), {10, -1, 0}), motor ? kStep : 0.0f, 1e-4f) << c.name;
    // A motor platform has already made one step during the build, so that frame is taken off: 0.5
    // s is 30 frames, of which 29 remain. The others spent it turning in place and need the full
    // count.
    game.Run(static_cast<int>(std::lround(c.seconds * 60)) - (motor ? 1 : 0));
    // Two turns allow 0.005 + 2/30, about 0.072 unit; with no turn the place must match within
    // 0.005.
    float slack = 0.005f + kStep * static_cast<float>(c.turns);
    EXPECT_NEAR(Where(plank).x, c.x, slack)
        << c.name << " " << c.props.size() << " at " << c.seconds;
    EXPECT_NEAR(Where(plank).y, c.y, slack) << c.name << " at " << c.seconds;
  }
}

// Corners lie at heights -1, 2, 5, 8 and 11, with x alternating between x0 and x0 + 3, so a round
// trip is four legs up and four down. One frame moves 0.024 unit per axis and the checks allow
// 0.002, so even a single frame's pause at a corner shows up in the later samples.
TEST_F(Platforms, TheZigzagLiftPingPongsThroughFiveCornersWithoutPausing) {
  Build({ObjectLayer("platform_zigzag", {At(10, -1)})});
  engine::GameObject& plank = Only("PlatformZigzag");
  // Shifted left by half its 0.96-unit picture; the corners climb 3 up and 3 across each.
  const float x0 = 10 - 0.48f;
  EXPECT_NEAR(Where(plank).x, x0, 1e-4f);
  // A leg is 4.24 units: 128 frames of 1/30 unit, the last one stopping on the corner.
  constexpr int kLegFrames = 128;
  const float step = (2.0f / 60) / std::sqrt(2.0f);  // one frame along a diagonal, per axis
  struct Sample {
    int frames;  // since the build; the first, run by the level start, finds it on corner 0
    float x;
    float y;
  };
  const Sample samples[] = {
      {1 + 60, x0 + 60 * step, -1 + 60 * step},                   // towards corner 1
      {1 + kLegFrames * 2, x0, 5},                                // on corner 2
      {1 + kLegFrames * 4 + 60, x0 + 60 * step, 11 - 60 * step},  // back down from the top
      {1 + kLegFrames * 8 + 60, x0 + 60 * step, -1 + 60 * step},  // up again from corner 0
  };
  int elapsed = 1;
  for (const Sample& s : samples) {
    // Samples hold frame numbers counted from the build, so only the difference is run: 60 frames
    // to the first, then 257 - 61 = 196 to the second. They must stay in rising order.
    game.Run(s.frames - elapsed);
    elapsed = s.frames;
    EXPECT_NEAR(Where(plank).x, s.x, 0.002f) << "at frame " << s.frames;
    EXPECT_NEAR(Where(plank).y, s.y, 0.002f) << "at frame " << s.frames;
  }
  Vec3 before = Where(plank);
  // Three full steps make 0.1 unit; one idle frame would leave about 0.067 and fail.
  game.Run(3);
  EXPECT_GT(Vec3::Distance(before, Where(plank)), 0.09f) << "it never stops";
}

TEST_F(Platforms, AShuttleCarriesTheHeroAndLetsHimGoWhenHeJumps) {
  Build({ObjectLayer("platform_horizontal", {At(10, -3)})});
  engine::GameObject& plank = Only("PlatformHorizontal");
  StandOn(plank, 0.2f);
  ASSERT_EQ(heroParent(), &plank.transform()) << "riding";
  EXPECT_EQ(hero()._curSpeed, 0.0f);
  // He has no walking speed, so keeping this offset through 30 frames, about a unit of travel,
  // shows that the plank moves him.
  float offset = game.heroPosition().x - Where(plank).x;
  game.Run(30);
  EXPECT_NEAR(game.heroPosition().x - Where(plank).x, offset, 1e-3f) << "travels with it";
  EXPECT_NEAR(game.heroPosition().y, Where(plank).y + kPlankHalfHeight, 0.03f);

  game.keys.Press(Key::Space);
  Vec3 last = game.heroPosition();
  // Remembers his place while he is still attached, so the distance checked below spans just the
  // moment of detaching. A position relative to the plank, taken for a world position, would throw
  // him many units, far past 0.25.
  int frames = game.RunUntil(
      [&] {
        bool detached = heroParent() == nullptr;
        if (!detached) last = game.heroPosition();
        return detached;
      },
      30);
  game.keys.Release(Key::Space);
  ASSERT_GT(frames, 0) << "the jump lets him go";
  EXPECT_LT(Vec3::Distance(last, game.heroPosition()), 0.25f) << "keeps his place in the world";
}

TEST_F(Platforms, WalkingOffAShuttleDetachesTheHero) {
  Build({ObjectLayer("platform_vertical", {At(10, kFloorTop + 0.2f)})});
  engine::GameObject& lift = Only("PlatformVertical");
  StandOn(lift);
  ASSERT_EQ(heroParent(), &lift.transform());
  game.keys.Press(Key::Right);
  ASSERT_GT(game.RunUntil([&] { return heroParent() == nullptr; }, 120), 0);
  game.keys.Release(Key::Right);
  // Another second of frames shows that the lift does not take him back.
  game.Run(60);
  EXPECT_EQ(heroParent(), nullptr);
}

// The path runs from 10 to 13 and the wall starts at 11.6. Landing takes the plank to about 10.4,
// and the 120 frames then cover 4 units, to 13 and back to about 11.6, so it slides right out from
// under him on the way.
TEST_F(Platforms, AWallHoldsTheRiderBackAndTheShuttleSlidesOnUnderHim) {
  // The wall's foot is just above the plank's top: the plank passes under it, the hero not.
  const float plankTop = -3 + kPlankHalfHeight;
  const float wallLeft = 11.6f;
  Build({ObjectLayer("platform_horizontal", {At(10, -3)}),
         ObjectLayer("physics", {Box(wallLeft, plankTop + 0.05f, wallLeft + 1, 2)})});
  engine::GameObject& plank = Only("PlatformHorizontal");
  StandOn(plank, 0.2f);
  ASSERT_EQ(heroParent(), &plank.transform());
  for (int frame = 0; frame < 120; ++frame) {
    game.Run(1);
    float right = game.heroPosition().x + hero()._boundsize.x / 2;
    ASSERT_LE(right, wallLeft + 0.02f) << "never inside the wall, frame " << frame;
  }
  EXPECT_NE(heroParent(), &plank.transform()) << "the wall took him off";
}

// Unhindered, the lift would rise from -4 to -1 and carry the rider's feet past the ceiling's
// underside at -2. The 240 frames are worth 8 units of travel, enough for the shortened rise and
// the way down.
TEST_F(Platforms, ALiftTurnsBackRatherThanPressTheRiderIntoACeiling) {
  const float ceiling = -2.0f;
  Build({ObjectLayer("platform_vertical", {At(10, -4)}),
         ObjectLayer("physics", {Box(8, ceiling, 12, ceiling + 1)})});
  engine::GameObject& lift = Only("PlatformVertical");
  StandOn(lift);
  ASSERT_EQ(heroParent(), &lift.transform());
  float highest = -100;
  for (int frame = 0; frame < 240; ++frame) {
    game.Run(1);
    float head = game.heroPosition().y + hero()._boundsize.y;
    ASSERT_LE(head, ceiling + 0.02f) << "never inside the ceiling, frame " << frame;
    // The peak is kept because the lift is on its way down again by the end; -100 lies below its
    // whole path, so the first frame replaces it.
    highest = std::max(highest, Where(lift).y);
  }
  EXPECT_LT(highest, -1.0f) << "it stopped short of its top at -1";
  EXPECT_GT(highest, -2.8f) << "it did rise";
  EXPECT_LT(Where(lift).y, highest - 0.5f) << "and went down again";
}

// The two close at 4 units a second, so their centres cross after 2.2 / 4 = 0.55 s, or 33 frames.
// Landing uses 12 of them, which leaves the crossing well inside the 60 frames watched.
TEST_F(Platforms, TwoPlatformsMeetingHandTheRiderOverWithoutDroppingHim) {
  // A heads right from 10, B (a motor platform) heads left from 12.2: they pass each other.
  Build({ObjectLayer("platform_horizontal", {At(10, -3)}),
         ObjectLayer("platform_motor", {At(12.2f, -3)})});
  engine::GameObject& a = Only("PlatformHorizontal");
  engine::GameObject& b = Only("Motor");
  StandOn(a, 0.3f);
  ASSERT_EQ(heroParent(), &a.transform());
  bool handedOver = false;
  for (int frame = 0; frame < 60; ++frame) {
    game.Run(1);
    ASSERT_NE(heroParent(), nullptr) << "dropped at frame " << frame;
    // The flag stays set, so from this frame on a late release by A that clears the parent fails
    // the test.
    if (heroParent() == &b.transform()) handedOver = true;
    if (handedOver) {
      ASSERT_EQ(heroParent(), &b.transform()) << "leaving A must not take him off B";
    }
  }
  EXPECT_TRUE(handedOver);
  EXPECT_GT(game.heroPosition().y, -3.0f) << "still on top";
}

TEST_F(Platforms, ARiderCarriedIntoASawIsLetGoAsHeDiesAndNotCarriedOn) {
  // The saw's blade reaches down to the rider's knees over the shuttle's path.
  Build({ObjectLayer("platform_horizontal", {At(10, -3)}),
         ObjectLayer("enemies", {At(12, -2.2f, {{"1", "saw"}})})});
  engine::GameObject& plank = Only("PlatformHorizontal");
  StandOn(plank, 0);
  ASSERT_EQ(heroParent(), &plank.transform());
  const int deaths = hero().deathCount();
  ASSERT_GT(game.RunUntil([&] { return hero().deathCount() > deaths; }, 120), 0) << "cut down";
  EXPECT_EQ(heroParent(), nullptr) << "let go as he dies";
  const float x = game.heroPosition().x;
  const float plankX = Where(plank).x;
  // Twenty frames are worth up to 0.67 unit of travel, so a hero still attached would be dragged
  // far past the 0.01 allowed.
  game.Run(20);
  EXPECT_GT(std::fabs(Where(plank).x - plankX), 0.3f) << "the shuttle moves on";
  EXPECT_NEAR(game.heroPosition().x, x, 0.01f) << "his fall is his own";
}

// Tries a bump from below, then a landing from above. Only the landing may start the 0.1 s wait,
// which is 6 frames, and the drop that ends with the object inactive.
TEST_F(Platforms, AFallingPlatformDropsOnlyWhenLandedOn) {
  Build({ObjectLayer("platform_gravity", {At(10, kFloorTop + 1.6f)})});
  engine::GameObject& plank = Only("Platformgravity");
  auto& dropper = *plank.GetComponent<platform_gravity>();
  // From below: the hero jumps into its underside.
  game.PutHero(10, kFloorTop + 0.02f);
  game.Run(20);
  game.keys.Press(Key::Space);
  game.Run(40);
  game.keys.Release(Key::Space);
  game.Run(40);
  EXPECT_FALSE(dropper.IsActive) << "a head bump does not trigger it";
  const float rest = Where(plank).y;
  EXPECT_NEAR(rest, kFloorTop + 1.6f, 1e-4f);

  Vec3 top = Where(plank);
  game.PutHero(top.x, top.y + kPlankHalfHeight + 0.05f);
  ASSERT_GT(game.RunUntil([&] { return dropper.IsActive; }, 30), 0) << "landing triggers it";
  game.Run(5);
  EXPECT_NEAR(Where(plank).y, rest, 1e-4f) << "it waits 0.1 s first";
  game.Run(2);
  EXPECT_LT(Where(plank).y, rest) << "then drops";
  game.hero().transform().SetPosition({2, kFloorTop + 0.1f, 0});  // step away to watch it
  RunSeconds(0.6f);
  // Positive downwards. A drop at even speed that is over by the next check, 0.6 s later, would
  // have covered about half its 3 units by now; an ease-in is still short of that 1.5.
  float midway = rest - Where(plank).y;
  EXPECT_GT(midway, 0.3f);
  EXPECT_LT(midway, 1.5f) << "slow start (quadratic ease-in)";
  RunSeconds(0.6f);
  EXPECT_FALSE(plank.activeSelf()) << "gone after its 3-unit drop";
}

// Three of the four sprites get shown, each for a little over 0.3 s of standing, and the stand
// goes inactive in place of the fourth. That makes about 54 grounded frames, hence the 50 to 62
// accepted.
TEST_F(Platforms, TheStandCrumblesOnlyWhileStoodOnAndNeverShowsItsLastStage) {
  Build({ObjectLayer("stand_destroy_blocks", {At(10, kFloorTop + 1.5f)})});
  engine::GameObject& stand = Only("StandDestroyBlock");
  auto& crumbling = *stand.GetComponent<stand_destroy_block>();
  ASSERT_EQ(crumbling.Sprites.size(), 4u);
  auto shown = [&] { return stand.GetComponent<engine::SpriteRenderer>()->sprite; };
  EXPECT_EQ(shown(), crumbling.Sprites[0]);

  int standing = 0;
  game.PutHero(10, kFloorTop + 1.5f + 0.33f);
  for (int frame = 0; frame < 24; ++frame) {
    game.Run(1);
    if (hero()._isGrounded) ++standing;
  }
  EXPECT_EQ(shown(), crumbling.Sprites[1]) << "a stage lasts a little over 0.3 s of standing";
  // Stepping off pauses it.
  game.PutHero(3, kFloorTop + 0.02f);
  // These 1.5 s outlast all the stages together, so a timer that ran on without him would change
  // the sprite.
  game.Run(90);
  EXPECT_EQ(shown(), crumbling.Sprites[1]);
  game.PutHero(10, kFloorTop + 1.5f + 0.33f);
  while (stand.activeSelf() && standing < 200) {
    ASSERT_NE(shown(), crumbling.Sprites[3]) << "the last stage is never shown";
    game.Run(1);
    if (hero()._isGrounded) ++standing;
  }
  EXPECT_FALSE(stand.activeSelf());
  EXPECT_GE(standing, 50) << "about 0.9 s of standing in all";
  EXPECT_LE(standing, 62);
}

// The hero starts 28 units from the saw and is then put 4 units away, which wakes it. Both passes
// walk him into it, and only the star differs.
TEST_F(Platforms, TheSawSpinsOnceWokenAndCutsTheHeroDownUnlessStarred) {
  for (bool starred : {false, true}) {
    Build({ObjectLayer("enemies", {At(30, kFloorTop + 0.4f, {{"1", "saw"}})})});
    engine::GameObject& saw = Only("Saw");
    game.Run(30);
    EXPECT_EQ(saw.transform().localEulerAngles().z, 0.0f) << "still while out of the zone";
    game.PutHero(26, kFloorTop + 0.02f);
    game.Run(30);
    EXPECT_NE(saw.transform().localEulerAngles().z, 0.0f) << "spinning once woken";
    hero().IsImmortal = starred;
    int deaths = hero().deathCount();
    game.keys.Press(Key::Right);
    game.Run(80);
    game.keys.Release(Key::Right);
    EXPECT_EQ(hero().deathCount() - deaths, starred ? 0 : 1) << (starred ? "starred" : "plain");
  }
}

}  // namespace
