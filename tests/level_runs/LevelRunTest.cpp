// Every shipped level is finished: the autoplay bot plays it from its start to the flag, the
// story key or the boss's end on the real game, headless, or a recorded input kept for it
// (content/levels/replays/<file>.input, for a level the bot cannot play) is replayed there. The
// list comes from the built resource root, so a level that is added is played without anyone
// editing this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/InputRecordingReader.h"
#include "engine/input/ReplayInput.h"
#include "engine/log/Log.h"
#include "tests/bot/BotRun.h"
#include "tools/bot/AutoPlayer.h"
#include "tools/levelreport/ShippedLevel.h"

using bot_testing::BotRun;
using bot_testing::kTimeLimitFrames;
using bot_testing::Outcome;
using levelreport::ShippedLevel;

namespace {

// The seed of every bot run; a recording carries its own.
constexpr uint64_t kSeed = testing_support::kBotSeed;
const std::filesystem::path kAssets = PEPPERLOFT_ASSET_DIR;
const std::filesystem::path kReplays =
    std::filesystem::path(PEPPERLOFT_SOURCE_DIR) / "content" / "levels" / "replays";

std::vector<ShippedLevel> Levels() {
  return levelreport::FindShippedLevels(kAssets);
}

std::string Describe(const Outcome& outcome) {
  return "after " + std::to_string(outcome.frames) + " frames (" +
         std::to_string(outcome.frames / 60) + " s), " + std::to_string(outcome.deaths) +
         " deaths, the hero at (" + std::to_string(outcome.end.x) + ", " +
         std::to_string(outcome.end.y) + ")";
}

/// The warnings and errors of the run, one per line.
std::string Complaints() {
  std::string lines;
  for (const engine::Log::Entry& entry : engine::Log::Lines()) {
    if (entry.level == engine::LogLevel::Warning || entry.level == engine::LogLevel::Error) {
      lines += std::string(engine::ToString(entry.level)) + ": " + entry.text + "\n";
    }
  }
  return lines;
}

Outcome Autoplay(const ShippedLevel& level) {
  bot::AutoPlayer player;
  BotRun run(player, level.spec, kSeed);
  EXPECT_TRUE(run.started()) << level.spec;
  return run.Play(kTimeLimitFrames);
}

Outcome Replay(const ShippedLevel& level, const std::filesystem::path& recording) {
  engine::InputRecordingReader::Result read =
      engine::InputRecordingReader::ReadFile(recording.string());
  EXPECT_TRUE(read.ok()) << read.error;
  if (!read.ok()) return {};
  engine::ReplayInput replay(read.recording);
  BotRun run(replay, level.spec, read.recording.seed);
  EXPECT_TRUE(run.started()) << level.spec;
  return run.Play(kTimeLimitFrames, [&] {
    return replay.finished() ? std::nullopt : std::optional<float>(replay.nextFrameTime());
  });
}

class LevelRun : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(LevelRun, FinishesWithoutADeathOrAWarning) {
  const ShippedLevel& level = GetParam();
  engine::Log::Clear();
  const std::filesystem::path recording = kReplays / (level.file.stem().string() + ".input");
  const bool replayed = std::filesystem::exists(recording);
  Outcome outcome = replayed ? Replay(level, recording) : Autoplay(level);
  const std::string how = replayed ? "the replay of " + recording.string() : "the bot";
  EXPECT_TRUE(outcome.completed) << level.spec << " not finished by " << how << ": "
                                 << Describe(outcome);
  EXPECT_EQ(outcome.deaths, 0) << level.spec << " (" << how << ")";
  EXPECT_EQ(Complaints(), "") << level.spec << " (" << how << ")";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRun, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return info.param.testName; });

// The list above must not come out empty or lose the first world when the resource root moves.
TEST(ShippedLevelList, HoldsTheFirstWorldAndTheFirstTrollLevel) {
  std::vector<std::string> specs;
  for (const ShippedLevel& level : Levels()) specs.push_back(level.spec);
  for (const char* spec : {"classic:1-1", "classic:1-2", "classic:1-3", "classic:1-4", "troll:1"}) {
    EXPECT_NE(std::find(specs.begin(), specs.end(), spec), specs.end()) << spec;
  }
}

struct NameCase {
  const char* file;
  /// The --level it stands for, or "" when it is no level a player starts.
  const char* spec;
};

// Which files are levels a player starts, and how the program names them.
TEST(ShippedLevelList, TellsLevelsFromRoomsAndOtherFiles) {
  const NameCase cases[] = {
      {"Maps/level2_1.json", "classic:2-1"},
      {"Maps/level8_4.json", "classic:8-4"},
      {"Maps/level100_3.json", "troll:3"},
      {"OtherMaps/level12.json", "modern:12"},
      {"Maps/levelp11.json", ""},
      {"Maps/level9_1.json", ""},
      {"Maps/level2_5.json", ""},
      {"Maps/level2_1.png", ""},
      {"Maps/map1.json", ""},
      {"OtherMaps/level1_1.json", ""},
      {"Other/level2_1.json", ""},
      {"Maps/level2_x.json", ""},
  };
  for (const NameCase& c : cases) {
    ShippedLevel level;
    bool parsed = levelreport::ParseShippedLevel(std::filesystem::path("assets") / c.file, level);
    EXPECT_EQ(parsed ? level.spec : "", c.spec) << c.file;
  }
}

}  // namespace
