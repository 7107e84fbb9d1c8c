#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputRecordingReader.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/ReplayInput.h"
#include "monsters/MonsterBase.h"
#include "tests/bot/BotRun.h"
#include "tests/support/CaseNames.h"
#include "tools/bot/AutoPlayer.h"
#include "world/MushroomLiveBoxHidden.h"

using bot_testing::BotRun;
using bot_testing::kTimeLimitFrames;
using bot_testing::Outcome;
using engine::Key;

namespace {

constexpr uint64_t kSeed = testing_support::kBotSeed;

/// The fixture tests/fixtures/bot/NAME.json in `mode`'s dialect.
std::string Fixture(const std::string& name, const std::string& mode = "classic") {
  return testing_support::FixtureLevel("bot", name, mode);
}

/// The bot plays `level` from its start until it ends one way or another.
Outcome Autoplay(const std::string& level) {
  bot::AutoPlayer player;
  BotRun run(player, level, kSeed);
  EXPECT_TRUE(run.started()) << level;
  return run.Play(kTimeLimitFrames);
}

std::string Describe(const Outcome& outcome) {
  return "after " + std::to_string(outcome.frames) + " frames, " + std::to_string(outcome.deaths) +
         " deaths, the hero at (" + std::to_string(outcome.end.x) + ", " +
         std::to_string(outcome.end.y) + ")";
}

struct Course {
  /// The fixture tests/fixtures/bot/NAME.json.
  const char* name;
  /// Its dialect, as --level names it.
  const char* mode = "classic";
  friend void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }
};

class BotCrossesCourse : public ::testing::TestWithParam<Course> {};

// Each fixture puts one thing between the start and the flag. The shipped levels, which put
// all of them together (and blocks, ceilings, pipes, fire and the boss), are played one ctest
// case each by tests/level_runs.
TEST_P(BotCrossesCourse, AndReachesTheFinishAlive) {
  const Course& course = GetParam();
  Outcome outcome = Autoplay(Fixture(course.name, course.mode));
  EXPECT_TRUE(outcome.completed) << course.name << ": " << Describe(outcome);
  EXPECT_EQ(outcome.deaths, 0) << course.name;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BotCrossesCourse,
    ::testing::Values(Course{"wall"}, Course{"step"}, Course{"pit"}, Course{"walker"},
                      Course{"ledge"}, Course{"frog_ceiling"}, Course{"pole_after_drop"},
                      Course{"bullets"}, Course{"chain", "modern"}, Course{"skeleton", "modern"},
                      Course{"ride_gap", "modern"}, Course{"lift_ledge", "modern"},
                      Course{"wait_shuttle", "modern"}, Course{"spike_floor", "modern"}),
    testing_support::CaseName());

// No jump clears a five-cell wall: the bot keeps trying, walking back a little between tries.
TEST(BotWhenStuck, BacksOffBrieflyAndTriesAgain) {
  constexpr float kWallFace = 16 * 0.56f - 0.28f;
  bot::AutoPlayer player;
  BotRun run(player, Fixture("tall_wall"), kSeed);
  int backOffs = 0;
  bool wasBacking = false;
  float reachBeforeBackOff = 0;
  float furthest = 0;
  float lowestAfter = kWallFace;
  bool cameBack = false;
  for (int frame = 0; frame < 10 * 60 && run.Frame(); ++frame) {
    float x = run.hero().transform().position().x;
    bool backing = player.keys().IsHeld(Key::Left);
    if (backing && !wasBacking) ++backOffs;
    wasBacking = backing;
    furthest = std::max(furthest, x);
    if (backOffs == 0) {
      reachBeforeBackOff = x;
    } else {
      lowestAfter = std::min(lowestAfter, x);
      if (!backing && x >= reachBeforeBackOff - 0.05f) cameBack = true;
    }
  }
  EXPECT_EQ(run.outcome().deaths, 0);
  EXPECT_LT(furthest, kWallFace) << "the hero got past a wall no jump clears";
  EXPECT_GT(reachBeforeBackOff, kWallFace - 0.5f) << "the bot backed off before the wall";
  EXPECT_GE(backOffs, 2) << "ten seconds against the wall and not a second back-off";
  EXPECT_TRUE(cameBack) << "the hero did not return to the wall after backing off";
  EXPECT_GT(lowestAfter, reachBeforeBackOff - 2.0f) << "a back-off went further than a brief one";
}

// From the pit's edge a jump would strike the hidden block over the pit's middle and drop the
// hero in: the bot jumps early, from where the whole jump passes it, and never strikes it.
TEST(BotEarlyJump, ClearsAHiddenBlockOverAPitWithoutStrikingIt) {
  bot::AutoPlayer player;
  BotRun run(player, Fixture("hidden_block"), kSeed);
  auto* block = run.scene().FindObjectOfType<MushroomLiveBoxHidden>();
  ASSERT_NE(block, nullptr);
  const Outcome& outcome = run.Play(kTimeLimitFrames);
  EXPECT_TRUE(outcome.completed) << Describe(outcome);
  EXPECT_EQ(outcome.deaths, 0);
  EXPECT_FALSE(block->IsActived) << "the hidden block was struck";
}

// The lift is ridden, not hopped on: the hero gets on it once and jumps off it once, with the
// jump that ends on the ledge. (Hopping on the lift until a hop happens to reach the ledge also
// finishes the level, jumping off the lift again and again.)
TEST(BotRidesALift, UpToTheLedgeGettingOnOnceAndOffOnce) {
  bot::AutoPlayer player;
  BotRun run(player, Fixture("lift_ledge", "modern"), kSeed);
  int boardings = 0;
  int jumpsOff = 0;
  bool wasCarried = false;
  bool wasJumping = false;
  while (run.outcome().frames < kTimeLimitFrames && run.Frame()) {
    bool carried = run.hero().PlayerTransform->parent() != nullptr;
    bool jumping = player.keys().IsHeld(Key::Space);
    if (carried && !wasCarried) ++boardings;
    if (jumping && !wasJumping && carried) ++jumpsOff;
    wasCarried = carried;
    wasJumping = jumping;
  }
  EXPECT_TRUE(run.outcome().completed) << Describe(run.outcome());
  EXPECT_EQ(boardings, 1);
  EXPECT_EQ(jumpsOff, 1);
}

struct FireCase {
  const char* name;
  bool firePower;
  friend void PrintTo(const FireCase& c, std::ostream* out) { *out << c.name; }
};

class BotFireballs : public ::testing::TestWithParam<FireCase> {};

// The walker fixture with or without fire power: with it, the walker falls to a fireball long
// before the hero reaches it; without it, no throw is even tried.
TEST_P(BotFireballs, AreThrownAtTheWalkerOnlyWithFirePower) {
  const FireCase& fire = GetParam();
  bot::AutoPlayer player;
  BotRun run(player, Fixture("walker"), kSeed);
  run.Frame();
  if (fire.firePower) {
    run.hero().SetBig();
    run.hero().CanAttack = true;
  }
  MonsterBase* walker = run.scene().FindObjectOfType<MonsterBase>();
  ASSERT_NE(walker, nullptr);
  int throws = 0;
  float gapAtDeath = -1;
  while (run.outcome().frames < kTimeLimitFrames && run.Frame()) {
    if (engine::Input::GetKeyDown(Key::LeftControl)) ++throws;
    if (!walker->IsLive && gapAtDeath < 0) {
      gapAtDeath = walker->transform().position().x - run.hero().transform().position().x;
    }
  }
  EXPECT_TRUE(run.outcome().completed) << fire.name << ": " << Describe(run.outcome());
  if (fire.firePower) {
    EXPECT_GT(throws, 0);
    EXPECT_GT(gapAtDeath, 2.0f) << "the walker did not fall to a fireball from afar";
  } else {
    EXPECT_EQ(throws, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Walker, BotFireballs,
                         ::testing::Values(FireCase{"WithFirePower", true},
                                           FireCase{"WithoutFirePower", false}),
                         testing_support::CaseName());

TEST(BotRunsAreDeterministic, TwoRunsOfLevel1_1TakeTheSamePath) {
  Outcome first = Autoplay("classic:1-1");
  Outcome second = Autoplay("classic:1-1");
  ASSERT_TRUE(first.completed) << Describe(first);
  ASSERT_EQ(first.path.size(), second.path.size());
  for (size_t frame = 0; frame < first.path.size(); ++frame) {
    ASSERT_EQ(first.path[frame], second.path[frame]) << "the paths part at frame " << frame + 1;
  }
}

// What `--record` writes while the bot plays, `--replay` plays back to the same finish.
TEST(BotRunsAreDeterministic, ARecordedRunReplaysAlongTheSamePath) {
  std::ostringstream file;
  Outcome played;
  {
    bot::AutoPlayer player;
    engine::InputRecordingWriter writer(file, kSeed);
    BotRun run(player, "classic:1-1", kSeed, &writer);
    played = run.Play(kTimeLimitFrames);
    writer.Finish();
  }
  ASSERT_TRUE(played.completed) << Describe(played);

  engine::InputRecordingReader::Result read =
      engine::InputRecordingReader::Parse(file.str(), "bot run");
  ASSERT_TRUE(read.ok()) << read.error;
  engine::ReplayInput replay(read.recording);
  BotRun run(replay, "classic:1-1", read.recording.seed);
  Outcome replayed = run.Play(kTimeLimitFrames, [&] {
    return replay.finished() ? std::nullopt : std::optional<float>(replay.nextFrameTime());
  });
  EXPECT_TRUE(replayed.completed) << Describe(replayed);
  EXPECT_EQ(replayed.path, played.path);
}

}  // namespace

namespace {

// Modern 2's bonus room lies beyond a wall past the flag; the hero drops into it at x 49.1, past
// where the walk after the pole ends: the bot goes there only when told to take the bonus
// pipes, and finishes the level either way.
TEST(BotBonusPipes, TakesModern2sBonusRoomOnlyWhenTold) {
  constexpr float kBonusRoomFrom = 49.0f;
  for (bool told : {false, true}) {
    bot::AutoPlayer player;
    player.TakeBonusPipes = told;
    BotRun run(player, "modern:2", kSeed);
    ASSERT_TRUE(run.started());
    const Outcome& outcome = run.Play(kTimeLimitFrames);
    EXPECT_TRUE(outcome.completed) << (told ? "told: " : "not told: ") << Describe(outcome);
    EXPECT_EQ(outcome.deaths, 0);
    float furthest = -1000;
    for (engine::Vec2 at : outcome.path) furthest = std::max(furthest, at.x);
    EXPECT_EQ(furthest > kBonusRoomFrom, told) << "furthest x " << furthest;
  }
}

}  // namespace
