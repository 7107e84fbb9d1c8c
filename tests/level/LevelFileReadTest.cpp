#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "level/LevelFile.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Map(int width, const std::string& layers = "[]") {
  return "{\"width\":" + std::to_string(width) + ",\"height\":1,\"layers\":" + layers + "}";
}

int LoggedWarnings() {
  int count = 0;
  for (const auto& line : engine::Log::Lines()) count += line.level == engine::LogLevel::Warning;
  return count;
}

/// A resource root of its own; the game's root is put back afterwards.
class LevelFileRead : public ::testing::Test {
 protected:
  LevelFileRead() : before_(engine::Resources::Root()) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(folder_.Path());
  }
  ~LevelFileRead() override { engine::Resources::SetRoot(before_); }

  /// Writes the level and moves its time on, as an editor saving it again would.
  void Save(const std::string& text, int secondsLater) {
    std::filesystem::path file = folder_.Write("OtherMaps/level1.json", text);
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(secondsLater));
  }
  std::optional<LevelFile> Read() { return LevelFile::Read("OtherMaps/level1", "missing"); }

  engine::testing::TempFolder folder_;
  std::filesystem::path before_;
};

// The same level built again is not parsed again, but a changed file is read afresh.
TEST_F(LevelFileRead, AChangedFileIsReadAgainAnUnchangedOneGivesTheSameLevel) {
  Save(Map(7), 0);
  std::optional<LevelFile> first = Read();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 7);
  std::optional<LevelFile> again = Read();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width(), 7);
  Save(Map(9), 5);
  std::optional<LevelFile> changed = Read();
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->width(), 9);
  std::filesystem::remove(folder_ / "OtherMaps/level1.json");
  engine::Log::Clear();
  EXPECT_FALSE(Read()) << "a file gone is gone, whatever was read before";
  EXPECT_GE(LoggedWarnings(), 1);
}

// A file with a complaint says it at every read, as it did before files were kept.
TEST_F(LevelFileRead, AComplaintIsRepeatedAtEachRead) {
  Save(Map(3, "{}"), 0);
  for (int read = 0; read < 2; ++read) {
    engine::Log::Clear();
    EXPECT_TRUE(Read());
    EXPECT_EQ(LoggedWarnings(), 1) << "read " << read;
  }
}

}  // namespace
