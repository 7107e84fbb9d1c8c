// The block-borne hazards and the spring: the cannon's timing and facing, its bullets, the
// fire jet's return to its start, the fire bar's turn, the looping bars' wrap, the spring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/CaseNames.h"
#include "tests/world/WorldHarness.h"
#include "world/BarUpDown.h"
#include "world/FireRotate.h"
#include "world/FireUpDown.h"
#include "world/Gun.h"
#include "world/GunBullet.h"
#include "world/Loxo.h"

using world_testing::CellCentre;
using world_testing::kFloorTop;
using world_testing::kFrame;
using world_testing::kStep;
using world_testing::kTile;
using world_testing::WorldHarness;

namespace {

/// The hero's activation zone (the collider tagged "Active" riding with him).
engine::GameObject* ActivationZone(PlayerController& hero) {
  std::vector<engine::Collider*> colliders;
  // The first match wins, and the result is the object that carries the collider, not the collider
  // itself, since the tests switch that whole object on and off. Without a match the function
  // gives null, which the SetUps calling it assert against.
  hero.gameObject().GetComponentsInChildren(colliders, true);
  for (engine::Collider* collider : colliders) {
    if (collider->gameObject().CompareTag("Active")) return &collider->gameObject();
  }
  return nullptr;
}

// --- Cannon ---------------------------------------------------------------------------------

class WorldCannon : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("cannon", 0);
    engine::GameObject* object = game.AtCell(14, 11);
    ASSERT_NE(object, nullptr);
    gun = object->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    zone = ActivationZone(game.hero());
    ASSERT_NE(zone, nullptr);
  }
  /// Runs `frames` frames and returns those (counted from 1) in which the cannon fired.
  std::vector<int> Shots(int frames) {
    std::vector<int> shots;
    for (int frame = 1; frame <= frames; ++frame) {
      // A shot is read off the cannon's own timer: a _countTime lower after the frame than before
      // it means the count was set back. Frame numbers start again at 1 with each call, so a
      // caller that adds up several calls has to carry the offset itself.
      float before = gun->_countTime;
      game.Run(1);
      if (gun->_countTime < before) shots.push_back(frame);
    }
    return shots;
  }
  /// Bullets in the air, flying.
  std::vector<GunBullet*> Bullets() {
    std::vector<GunBullet*> flying;
    // A stomped bullet stays in the scene with IsActive false while it drops, so being built is
    // not enough to count as flying.
    for (engine::GameObject* object : game.Built("GunBullet")) {
      if (auto* bullet = object->GetComponent<GunBullet>(); bullet && bullet->IsActive) {
        flying.push_back(bullet);
      }
    }
    return flying;
  }
  // Call it before running frames in a test where shots head for the hero, so that a hit does not
  // disturb the run.
  void StayUnhurt() { game.hero().IsImmortal = true; }

  WorldHarness game;
  Gun* gun = nullptr;
  engine::GameObject* zone = nullptr;
};

TEST_F(WorldCannon, FiresAtOnceOnWakingWithTheHeroOnItsLeftThenEveryFiveSeconds) {
  StayUnhurt();
  // Long enough for three shots and too short for a fourth: with the first by frame 3 and gaps of
  // 300 or 301, the third comes by frame 605 and a fourth not before frame 901.
  std::vector<int> shots = Shots(660);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_LE(shots[0], 3) << "it did not fire on waking";
  for (size_t i = 1; i < shots.size(); ++i) {
    int gap = shots[i] - shots[i - 1];
    // Five seconds are 300 frames at 60 a second. The one extra frame leaves room for the summed
    // frame times falling just short of five when frame 300 ends.
    EXPECT_GE(gap, 300);
    EXPECT_LE(gap, 301);
  }
}

TEST_F(WorldCannon, ShotsFlyLeftFromTheMuzzleUnflipped) {
  StayUnhurt();
  Shots(2);
  std::vector<GunBullet*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  GunBullet& bullet = *bullets[0];
  EXPECT_EQ(bullet.Direct.x, -1.0f);
  EXPECT_FALSE(bullet.Render->flipX);
  EXPECT_FALSE(gun->IsFacingRight);
  engine::Vec2 muzzle = gun->GunTransfrom->position().xy();
  EXPECT_NEAR(bullet.transform().position().y, muzzle.y, 1e-4f);
  // The bullet may already have flown for part of these frames, so its x is only required not to
  // lie right of the muzzle. The speed check below measures from this sample instead of from the
  // muzzle.
  float x = bullet.transform().position().x;
  EXPECT_LE(x, muzzle.x);
  game.Run(30);
  // Thirty frames are half a second, so the bullet must have moved left by half its Speed in
  // units.
  EXPECT_NEAR(bullet.transform().position().x - x, -bullet.Speed * 30 * kFrame, 1e-3f);
}

TEST_F(WorldCannon, NeverFiresAtAHeroOnItsRight) {
  game.PutHero({CellCentre(18, 11).x, kFloorTop});
  // 400 frames outlast a whole five-second count, so neither a shot on waking nor a timed one
  // could slip past unseen.
  std::vector<int> shots = Shots(400);
  // An empty list proves something only if the cannon is awake. This check rules out that it kept
  // quiet just because the zone did not reach it.
  EXPECT_TRUE(gun->IsActived) << "the activation zone should cover the cannon";
  EXPECT_TRUE(shots.empty());
}

// Both frame limits are inclusive and count from the first shot, with the time asleep included.
struct SleepCase {
  const char* name;
  /// Seconds asleep after the first shot.
  float asleep;
  /// Frames from the first shot to the next one, at most.
  int nextShotBy;
  /// Frames from the first shot to the next one, at least.
  int nextShotAfter;
};

class CannonSleep : public WorldCannon, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(CannonSleep, KeepsCountingWhileAsleep) {
  const SleepCase& c = GetParam();
  StayUnhurt();
  // The first shot must fall within these three frames, because the sum further down starts from
  // its frame number.
  std::vector<int> first = Shots(3);
  ASSERT_EQ(first.size(), 1u);
  zone->SetActive(false);
  // Rounded rather than cut off: 6 seconds divided by a float frame time can come out a hair under
  // 360, and a plain cast would then lose a frame.
  int asleepFrames = static_cast<int>(std::lround(c.asleep / kFrame));
  std::vector<int> whileAsleep = Shots(asleepFrames);
  EXPECT_FALSE(gun->IsActived);
  // This holds in the six-second case too, where the count passes five while the cannon is asleep:
  // the shot is held back until it wakes.
  EXPECT_TRUE(whileAsleep.empty());
  zone->SetActive(true);
  std::vector<int> later = Shots(400);
  ASSERT_FALSE(later.empty());
  // Frames left over after the first shot, plus the sleep, plus the wait after waking. With the
  // first shot on frame 1 and two seconds asleep, 2 + 120 + 178 gives 300, the normal gap.
  int sinceFirst = (3 - first[0]) + asleepFrames + later[0];
  EXPECT_GE(sinceFirst, c.nextShotAfter);
  EXPECT_LE(sinceFirst, c.nextShotBy);
}

// After six seconds the shot is already due, so the 4 spare frames cover only the rest of the
// first window and the waking: 2 + 360 + 2 = 364. After two seconds the limits are those of an
// undisturbed gap, which shows that the sleep neither stops nor restarts the count.
INSTANTIATE_TEST_SUITE_P(
    WorldHazards, CannonSleep,
    ::testing::Values(SleepCase{"six_seconds_fires_on_waking", 6.0f, 360 + 4, 360},
                      SleepCase{"two_seconds_waits_out_the_five", 2.0f, 301, 300}),
    testing_support::CaseName());

// --- Bullets ------------------------------------------------------------------------------

class WorldBullet : public WorldCannon {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, since it finds the gun that is switched off below. The gun
    // must be off before the frame is run, or its shot on waking could join the bullets under
    // test.
    WorldCannon::SetUp();
    StayUnhurt();
    gun->gameObject().SetActive(false);  // only hand-placed bullets here
    game.Run(1);
  }
  GunBullet& Fire(engine::Vec2 at, bool right) {
    auto& bullet = *game.Spawn("GunBullet", at).GetComponent<GunBullet>();
    // Init comes before any frame is run, so the bullet has its direction from its first move. The
    // reference stays usable after recycling: the tests go on asking the bullet's object whether
    // it is active.
    bullet.Init(right);
    return bullet;
  }
};

struct AimCase {
  const char* name;
  bool right;
};

class BulletAim : public WorldBullet, public ::testing::WithParamInterface<AimCase> {};

TEST_P(BulletAim, InitSetsTheWayItFliesAndFacesIt) {
  const bool right = GetParam().right;
  const engine::Vec2 start = CellCentre(8, 8);
  GunBullet& bullet = Fire(start, right);
  EXPECT_EQ(bullet.Direct.x, right ? 1.0f : -1.0f);
  // The unflipped sprite faces left, so flipX has to equal the flag for flying right.
  EXPECT_EQ(bullet.Render->flipX, right);
  game.Run(30);
  engine::Vec2 at = bullet.transform().position().xy();
  EXPECT_NEAR(at.x - start.x, (right ? 1 : -1) * bullet.Speed * 30 * kFrame, 1e-3f);
  EXPECT_NEAR(at.y, start.y, 1e-4f) << "a flying bullet does not fall";
}

INSTANTIATE_TEST_SUITE_P(WorldHazards, BulletAim,
                         ::testing::Values(AimCase{"left", false}, AimCase{"right", true}),
                         testing_support::CaseName());

TEST_F(WorldBullet, LeavesThePoolWhenItFliesOutOfTheActivationZone) {
  GunBullet& bullet = Fire(CellCentre(3, 8), false);
  // Taken once, before the flight. That is enough because the zone rides with the hero and no key
  // is pressed here.
  const engine::Bounds area = zone->GetComponent<engine::Collider>()->bounds();
  int frames = game.RunUntil([&] { return !bullet.gameObject().activeInHierarchy(); }, 400);
  ASSERT_GT(frames, 0) << "the bullet was never recycled";
  // It went when it had flown past the zone's left edge, not before.
  float travelled = bullet.Speed * frames * kFrame;
  // Two limits frame the moment of recycling. The bullet's centre may be at most half a unit
  // beyond the zone's left edge, and a point 0.25 to the right of the centre must have come within
  // two frames' flight of that edge.
  EXPECT_GT(CellCentre(3, 8).x - travelled, area.min().x - 0.5f);
  EXPECT_LT(CellCentre(3, 8).x - travelled + 0.25f, area.min().x + 2 * bullet.Speed * kFrame);
}

TEST_F(WorldBullet, StompedItDropsHarmlessAndGoesOnlyOnLeavingTheZone) {
  GunBullet& bullet = Fire(CellCentre(8, 8), false);
  game.Run(5);
  const float zoneBottom = zone->GetComponent<engine::Collider>()->bounds().min().y;

  // Stomping takes effect at once, without a frame being run: the bullet stops counting as active,
  // loses its collider and gets gravity, all checked directly below.
  bullet.KillGunBulllet();
  EXPECT_FALSE(bullet.IsActive);
  EXPECT_FALSE(bullet.GunBulletCollider->enabled());
  EXPECT_EQ(bullet.GunBulletRigid->gravityScale(), 2.0f);
  // Switching the collider off also ends its contact with the zone. If that counted as flying out,
  // the bullet would vanish on the spot instead of dropping.
  EXPECT_TRUE(bullet.gameObject().activeInHierarchy()) << "recycled by its own switch-off";

  const float x = bullet.transform().position().x;
  float lowest = 1e9f;
  int frames = game.RunUntil(
      [&] {
        // Asked first, so that the position of an already recycled bullet enters neither the
        // lowest point nor the check on x.
        if (!bullet.gameObject().activeInHierarchy()) return true;
        lowest = std::min(lowest, bullet.transform().position().y);
        EXPECT_NEAR(bullet.transform().position().x, x, 1e-3f) << "a dropped bullet flew on";
        return false;
      },
      300);
  ASSERT_GT(frames, 0) << "the dropped bullet was never recycled";
  // The lowest point seen must be less than half a unit above the zone's bottom edge, so a bullet
  // recycled halfway down fails here.
  EXPECT_LT(lowest, zoneBottom + 0.5f) << "it went before it had dropped out of the zone";
}

TEST_F(WorldBullet, PlacedBulletWaitsForTheZoneThenFliesLeft) {
  // Placed as the builder places it: no parent, beyond the zone's right edge.
  const float right = zone->GetComponent<engine::Collider>()->bounds().max().x;
  const engine::Vec3 placed{right + 2.0f, CellCentre(0, 8).y, 0};
  // Init is not called on this bullet, so the leftward direction checked at the end is the one it
  // takes by itself.
  engine::GameObject& object = *game.pool().Spawn("GunBullet2", nullptr, placed);
  auto& bullet = *object.GetComponent<GunBullet>();
  game.RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(object.transform().position().x, placed.x) << "it set off before the zone came";

  // Four units to the right carry the zone's edge two units past the bullet, which was placed two
  // units beyond it.
  game.PutHero({game.hero().transform().position().x + 4.0f, kFloorTop});
  game.Run(2);
  // Sampled after the two frames in which the zone reaches the bullet, so that a wake-up partway
  // through them does not spoil the measured distance.
  float x = object.transform().position().x;
  game.Run(30);
  EXPECT_EQ(bullet.Direct.x, -1.0f);
  EXPECT_NEAR(object.transform().position().x - x, -bullet.Speed * 30 * kFrame, 1e-3f);
}

// --- Fire jet ---------------------------------------------------------------------------------

class WorldFireJet : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("firejet", 0);
    // The jet is found by its component among the map's direct children. The pointer is valid for
    // this build of the level only; a test that builds again has to search again.
    for (engine::Transform* child : game.map().GameMapTransform->children()) {
      if (auto* found = child->gameObject().GetComponent<FireUpDown>()) jet = found;
    }
    ASSERT_NE(jet, nullptr);
    zone = ActivationZone(game.hero());
    ASSERT_NE(zone, nullptr);
  }
  engine::Vec2 Fire() const { return jet->FireUpDownTransform->position().xy(); }
  WorldHarness game;
  FireUpDown* jet = nullptr;
  engine::GameObject* zone = nullptr;
};

TEST_F(WorldFireJet, StartsLowAndStillUntilTheZoneReachesIt) {
  const engine::Vec2 cell = CellCentre(10, 10);
  EXPECT_FLOAT_EQ(jet->StartPosition.x, cell.x);
  // The start lies 1.8 units below the centre of the jet's cell, and the flame rises from there.
  EXPECT_NEAR(jet->StartPosition.y, cell.y - 1.8f, 1e-4f);
  // Off before the first frame run here, so the jet gets no chance to wake.
  zone->SetActive(false);
  game.RunSeconds(1.0f);
  EXPECT_FALSE(jet->IsActived);
  EXPECT_EQ(Fire(), jet->StartPosition);

  zone->SetActive(true);
  game.Run(5);
  EXPECT_TRUE(jet->IsActived);
  EXPECT_GT(Fire().y, jet->StartPosition.y);
  // Awake for good: the zone leaving does not stop it.
  zone->SetActive(false);
  float y = Fire().y;
  game.Run(3);
  // Only movement is asked for, in either direction, since what matters is that the jet is still
  // running.
  EXPECT_NE(Fire().y, y);
}

TEST_F(WorldFireJet, ShootsAboutATileAndAHalfInAQuarterSecondAndFlipsWhileFalling) {
  ASSERT_GT(game.RunUntil([&] { return jet->IsActived; }, 5), 0);
  float top = -1e9f;
  int risingFrames = 0;
  // The limit of 60 frames ends the loop for a jet that does not turn; the check on the rising
  // time then fails instead of the test hanging.
  while (jet->IsMovingUp && risingFrames < 60) {
    EXPECT_FALSE(jet->Render->flipY);
    game.Run(1);
    ++risingFrames;
    top = std::max(top, Fire().y);
  }
  EXPECT_NEAR(risingFrames * kFrame, jet->MaxTime / 4, 2 * kFrame);
  // Speed · 4.9 · MaxTime³ / 12 with the defaults: about 1.2 units (in steps of a frame it
  // comes out a little higher, since each step moves at the speed of its start).
  EXPECT_NEAR(top - jet->StartPosition.y, jet->Speed * 4.9f / 12, 0.15f);
  EXPECT_TRUE(jet->Render->flipY);
}

TEST_F(WorldFireJet, EveryFallEndsExactlyAtTheStartWhateverTheFrameTimes) {
  const std::vector<float> frameTimes{1 / 60.0f, 1 / 30.0f, 1 / 45.0f, 1 / 90.0f, 0.05f, 1 / 24.0f};
  int falls = 0;
  // Starts as true so that the first rise is not taken for the end of a fall.
  bool wasRising = true;
  for (int frame = 0; frame < 400; ++frame) {
    // The scene is driven directly here because each frame needs its own length; the six times are
    // used in turn.
    game.scene().Frame(frameTimes[static_cast<size_t>(frame) % frameTimes.size()]);
    if (jet->IsMovingUp && !wasRising) {
      ++falls;
      // Compared exactly, not nearly: the flame has to be put back on its start. A small remainder
      // left by uneven steps would otherwise carry over from one fall to the next.
      EXPECT_EQ(Fire(), jet->StartPosition) << "fall " << falls;
      EXPECT_FALSE(jet->Render->flipY);
    }
    wasRising = jet->IsMovingUp;
  }
  // The six frame times add up to 0.175 s, so 400 frames are about 11.6 s, which leaves each of
  // the 8 falls some 1.45 s.
  EXPECT_GE(falls, 8);
}

TEST_F(WorldFireJet, ReusedInMidFlightItStartsAgainFromItsCell) {
  ASSERT_GT(game.RunUntil([&] { return jet->IsActived; }, 5), 0);
  game.Run(8);
  // Makes sure that the flame is well off its start when the level is built again; a start taken
  // from its current position would then show up as too high.
  ASSERT_GT(Fire().y, jet->StartPosition.y + 0.3f);
  FireUpDown* before = jet;
  game.StartFixture("firejet", 0);
  // Cleared so that the old pointer cannot pass for a jet found in the new build.
  jet = nullptr;
  for (engine::Transform* child : game.map().GameMapTransform->children()) {
    if (auto* found = child->gameObject().GetComponent<FireUpDown>()) jet = found;
  }
  ASSERT_EQ(jet, before) << "the pool handed out another jet: nothing reused";
  EXPECT_FALSE(jet->IsActived);
  EXPECT_NEAR(jet->StartPosition.y, CellCentre(10, 10).y - 1.8f, 1e-4f);
  EXPECT_EQ(Fire(), jet->StartPosition);
}

TEST_F(WorldFireJet, FireBarTurnsClockwiseAtItsSpeed) {
  auto& bar = *game.Spawn("FireRotate", CellCentre(16, 6)).GetComponent<FireRotate>();
  ASSERT_GT(bar.Speed, 0.0f);
  const float start = bar.FireRotateTransform->localEulerAngles().z;
  game.Run(60);
  // Clockwise means a falling z angle, and 60 frames are one second, so the change is minus Speed
  // degrees. The plain subtraction relies on the angle running on below zero instead of wrapping
  // round to 360.
  EXPECT_NEAR(bar.FireRotateTransform->localEulerAngles().z - start, -bar.Speed * 60 * kFrame,
              1e-2f);
}

// --- Looping bars -------------------------------------------------------------------------------

class WorldLoopingBars : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("bars");
    for (engine::Transform* child : game.map().GameMapTransform->children()) {
      if (auto* found = child->gameObject().GetComponent<BarUpDown>()) bars = found;
    }
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->Items.size(), 3u);
  }
  // Local height, measured from the bars' parent, is what the wrap works on; where the group
  // stands in the level does not matter.
  float Height(size_t bar) const { return bars->Items[bar]->localPosition().y; }
  /// One frame as long as one physics step: exactly one step runs (the bars have started).
  void Step() { game.scene().Frame(kStep); }
  WorldHarness game;
  BarUpDown* bars = nullptr;
};

TEST_F(WorldLoopingBars, PlacedAUnitDownThreeApartRisingEachStep) {
  const engine::Vec2 cell = CellCentre(10, 10);
  EXPECT_NEAR(bars->transform().position().y, cell.y - 1.0f, 1e-4f);
  const float rise = bars->Speed * kStep;
  std::vector<float> before{Height(0), Height(1), Height(2)};
  EXPECT_NEAR(before[1] - before[0], BarUpDown::kSpacing, 1e-4f);
  EXPECT_NEAR(before[2] - before[1], BarUpDown::kSpacing, 1e-4f);
  Step();
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(Height(i) - before[i], rise, 1e-5f) << "bar " << i;
}

struct WrapCase {
  const char* name;
  float startHeight;
  bool wraps;
};

class BarWrap : public WorldLoopingBars, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(BarWrap, ABarReachingNineGoesBackToZeroInTheSameStep) {
  const WrapCase& c = GetParam();
  bars->Items[2]->SetLocalPosition({0, c.startHeight, 0});
  const float rise = bars->Speed * kStep;
  // Bar 0 serves as the control: it is far from the wrap, so its rise shows how many physics steps
  // ran.
  float other = Height(0);
  Step();
  // Fatal on purpose, because with no step or two steps the outcome for bar 2 would say nothing
  // about the wrap.
  ASSERT_NEAR(Height(0) - other, rise, 1e-5f) << "not exactly one physics step";
  if (c.wraps) {
    // Exactly zero: whatever the bar rose beyond nine is dropped, not carried over to the bottom.
    EXPECT_EQ(bars->Items[2]->localPosition(), engine::Vec3{});
  } else {
    EXPECT_NEAR(Height(2), c.startHeight + rise, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(WorldHazards, BarWrap,
                         ::testing::Values(WrapCase{"just_under_nine", 8.99f, true},
                                           WrapCase{"at_nine", 9.0f, true},
                                           WrapCase{"a_step_short", 8.9f, false}),
                         testing_support::CaseName());

TEST_F(WorldLoopingBars, TheLoopStaysSeamless) {
  for (int step = 0; step < 1000; ++step) Step();
  std::vector<float> heights{Height(0), Height(1), Height(2)};
  // Each wrap changes which bar is lowest, so the heights are sorted before neighbours are
  // compared.
  std::sort(heights.begin(), heights.end());
  for (float h : heights) {
    EXPECT_GE(h, 0.0f);
    // Nine itself is excluded, since a bar that reaches it is already back at zero when the step
    // ends.
    EXPECT_LT(h, BarUpDown::kWrapHeight);
  }
  // Three apart, around the loop of nine.
  EXPECT_NEAR(heights[1] - heights[0], BarUpDown::kSpacing, 0.05f);
  EXPECT_NEAR(heights[2] - heights[1], BarUpDown::kSpacing, 0.05f);
}

// --- Spring ------------------------------------------------------------------------------------

class WorldSpring : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("spring");
    for (engine::Transform* child : game.map().GameMapTransform->children()) {
      if (auto* found = child->gameObject().GetComponent<Loxo>()) spring = found;
    }
    ASSERT_NE(spring, nullptr);
  }
  std::string_view Clip() const {
    // The animator is looked up on each call, so the answer follows the spring pointer when a test
    // sets it anew.
    return spring->GetComponent<engine::SpriteAnimator>()->currentClip();
  }
  WorldHarness game;
  Loxo* spring = nullptr;
};

TEST_F(WorldSpring, StandsOnItsCellsFloorAtRest) {
  // The spring's origin is at its foot, half a tile below the centre of its cell.
  EXPECT_NEAR(spring->transform().position().y, CellCentre(8, 11).y - kTile / 2, 1e-4f);
  EXPECT_FLOAT_EQ(spring->transform().position().x, CellCentre(8, 11).x);
  EXPECT_EQ(Clip(), "Normal");
}

TEST_F(WorldSpring, LaunchesTheHeroAndPlaysItsRelease) {
  game.Run(20);
  game.keys.Press(engine::Key::Right);
  float fastestUp = 0;
  float highestFeet = -1e9f;
  bool released = false;
  // The condition returns false throughout, so all 150 frames run and the lambda serves as a
  // per-frame sampler.
  game.RunUntil(
      [&] {
        fastestUp = std::max(fastestUp, game.hero().PlayerRigid->velocity().y);
        highestFeet = std::max(highestFeet, game.hero().transform().position().y);
        // Latched, because the release clip may be over again before the last frame.
        released = released || Clip() == "Active";
        return false;
      },
      150);
  EXPECT_TRUE(released);
  EXPECT_GT(fastestUp, 14.0f);
  // Far above a plain jump's 1.94 units.
  EXPECT_GT(highestFeet - kFloorTop, 3.0f);
}

TEST_F(WorldSpring, IsBackAtRestWhenTheLevelIsBuiltAgain) {
  // Triggered directly, without the hero, so that the spring is in its released clip when the
  // level is built again.
  spring->LoxoActive();
  EXPECT_EQ(Clip(), "Active");
  game.StartFixture("spring");
  for (engine::Transform* child : game.map().GameMapTransform->children()) {
    if (auto* found = child->gameObject().GetComponent<Loxo>()) spring = found;
  }
  EXPECT_EQ(Clip(), "Normal");
  EXPECT_NEAR(spring->transform().position().y, CellCentre(8, 11).y - kTile / 2, 1e-4f);
}

}  // namespace
