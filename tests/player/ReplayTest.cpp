#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/input/InputRecordingReader.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/ReplayInput.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/PlayerController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameHarness.h"

using engine::Key;

namespace {

using testing_support::GameHarness;
using testing_support::kFrame;
using testing_support::kLevel1_1Recording;
using testing_support::kTimeLimitFrames;

/// The game set up the way the program sets it up for `--level classic:1-1 --headless`, fed by
/// `source`; `recorder` (optional) records from the first frame on, as `--record` does.
testing_support::GameOptions Level1_1Run(engine::InputSource& source, uint64_t seed,
                                         engine::InputRecordingWriter* recorder = nullptr) {
  return testing_support::GameOptions().FedBy(&source).RecordedTo(recorder).Seeded(seed).Playing(
      "classic:1-1");
}

/// A plain runner: hold right, and jump over whatever is ahead (a wall, a pit, a monster),
/// holding the jump for its full height.
class RunnerBot {
 public:
  explicit RunnerBot(engine::VirtualInput& keys) : keys_(keys) { keys_.Press(Key::Right); }

  void Decide(PlayerController& hero) {
    if (holdFrames_ > 0) {
      if (--holdFrames_ == 0) keys_.Release(Key::Space);
      return;
    }
    if (cooldown_ > 0) {
      --cooldown_;
      return;
    }
    if (hero._isGrounded && SomethingAhead(hero)) {
      keys_.Press(Key::Space);
      holdFrames_ = kHoldFrames;
      cooldown_ = kCooldownFrames;
    }
  }

 private:
  static constexpr int kHoldFrames = 18;
  static constexpr int kCooldownFrames = 4;

  static bool SomethingAhead(PlayerController& hero) {
    engine::Vec2 feet = hero.ColliderTransform->position().xy();
    engine::Vec2 body = hero._boundsize;
    engine::Vec2 centre{feet.x, feet.y + body.y / 2};
    bool wall = static_cast<bool>(
        engine::Physics::BoxCast(centre, {0.01f, body.y * 0.8f}, 0, {1, 0}, 0.9f, hero.GroundMask));
    bool pit =
        !engine::Physics::Raycast({feet.x + 0.5f, feet.y + 0.05f}, {0, -1}, 3.0f, hero.GroundMask);
    return wall || pit || MonsterAhead(hero, feet);
  }

  /// A monster standing up ahead; one still hidden below the floor (a plant) is walked past.
  static bool MonsterAhead(PlayerController& hero, engine::Vec2 feet) {
    static std::vector<engine::Collider*> found;
    engine::Physics::OverlapBoxAll({feet.x + 1.4f, feet.y + 0.8f}, {2.0f, 1.6f}, 0,
                                   hero.MonsterMask, found);
    for (engine::Collider* monster : found) {
      if (monster->bounds().max().y > feet.y + 0.1f) return true;
    }
    return false;
  }

  engine::VirtualInput& keys_;
  int holdFrames_ = 0;
  int cooldown_ = 0;
};

constexpr uint64_t kSeed = testing_support::kReplaySeed;

/// Lets the bot play 1-1 from the start until the level-complete screen (or the time limit),
/// recording its keys into `recorder` when one is given. False, with a failure, if it died.
bool BotPlaysLevel1_1(engine::InputRecordingWriter* recorder) {
  engine::VirtualInput keys;
  GameHarness run(Level1_1Run(keys, kSeed, recorder));
  RunnerBot bot(keys);
  for (int frame = 0; frame < kTimeLimitFrames && !run.LevelCompleted(); ++frame) {
    bot.Decide(run.hero());
    run.Frame(kFrame);
    if (run.hero().deathCount() > 0) {
      ADD_FAILURE() << "the bot died at frame " << frame << ", x "
                    << run.hero().transform().position().x;
      return false;
    }
  }
  EXPECT_TRUE(run.LevelCompleted()) << "the bot did not finish in time";
  return run.LevelCompleted();
}

// Tells a stale recording (the replay below fails, this passes: record again) from a level
// the hero can no longer finish (both fail).
TEST(LevelReplay, TheRunnerBotFinishesLevel1_1) {
  EXPECT_TRUE(BotPlaysLevel1_1(nullptr));
}

// Writes the recording the replay test plays back. Run it by hand
// (--gtest_also_run_disabled_tests) after a change that moves the hero, a monster or the level.
TEST(LevelReplay, DISABLED_RecordTheBotRunningLevel1_1) {
  std::ofstream file(kLevel1_1Recording);
  ASSERT_TRUE(file);
  engine::InputRecordingWriter writer(file, kSeed);
  EXPECT_TRUE(BotPlaysLevel1_1(&writer));
  writer.Finish();
}

TEST(LevelReplay, TheRecordedRunOfLevel1_1EndsAtTheFlagCompleted) {
  engine::InputRecordingReader::Result read =
      engine::InputRecordingReader::ReadFile(kLevel1_1Recording);
  ASSERT_TRUE(read.ok()) << read.error;
  engine::ReplayInput replay(read.recording);
  GameHarness run(Level1_1Run(replay, read.recording.seed));
  while (!replay.finished() && !run.LevelCompleted()) run.Frame(replay.nextFrameTime());
  EXPECT_TRUE(run.LevelCompleted())
      << "the level-complete screen was not reached after " << replay.framesPlayed() << " frames";
  EXPECT_EQ(run.hero().deathCount(), 0);
}

}  // namespace
