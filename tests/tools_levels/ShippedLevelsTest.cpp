// Every committed level: passes the checker, matches what its source compiles to, and together
// the levels place every classic monster kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelCompiler.h"
#include "tools/levelcheck/LevelChecker.h"

namespace {

const std::filesystem::path kSourceRoot = PEPPERLOFT_SOURCE_DIR;
const std::filesystem::path kAssets = kSourceRoot / "assets";
const std::filesystem::path kLevelSources = kSourceRoot / "content" / "levels";

std::vector<std::filesystem::path> ShippedLevels() {
  std::vector<std::filesystem::path> levels;
  for (const char* folder : {"Maps", "OtherMaps"}) {
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / folder)) {
      // Sheet descriptions (map1.json) share the folder; level files are named "level...".
      if (entry.path().extension() == ".json" &&
          entry.path().stem().string().starts_with("level")) {
        levels.push_back(entry.path());
      }
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

TEST(LevelToolsShipped, TheRequiredLevelsExist) {
  for (const char* level :
       {"Maps/level1_1.json", "Maps/level1_2.json", "Maps/level1_3.json", "Maps/level1_4.json",
        "Maps/level100_1.json", "Maps/levelp11.json", "OtherMaps/level1.json",
        "OtherMaps/level2.json", "OtherMaps/level3.json"}) {
    EXPECT_TRUE(std::filesystem::exists(kAssets / level)) << level;
  }
}

TEST(LevelToolsShipped, EveryLevelPassesTheCheckerAndTheReachWalkCleanly) {
  const std::vector<std::filesystem::path> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (const std::filesystem::path& level : levels) {
    const levelcheck::Report report = levelcheck::LevelChecker::CheckFile(level, {}, true);
    EXPECT_TRUE(report.Findings().empty()) << testing::PrintToString(report.Lines());
  }
}

TEST(LevelToolsShipped, CommittedMapsMatchTheirSources) {
  std::set<std::filesystem::path> compiled;
  for (const std::filesystem::path& source : levelc::FindLevelSources(kLevelSources)) {
    const levelc::CompiledLevel level = levelc::CompileLevel(source);
    compiled.insert(kAssets / level.output);
    EXPECT_EQ(ReadAll(kAssets / level.output), level.text)
        << (kAssets / level.output).string() << " differs from " << source.string()
        << "; rebuild the target compile_levels";
  }
  for (const std::filesystem::path& level : ShippedLevels()) {
    EXPECT_TRUE(compiled.contains(level)) << level.string() << " has no source in content/levels";
  }
}

std::set<int> MonsterCodes(const std::filesystem::path& level) {
  const nlohmann::json map = nlohmann::json::parse(ReadAll(level));
  std::set<int> codes;
  for (const nlohmann::json& layer : map["layers"]) {
    if (layer["name"] != "Monster") continue;
    for (int id : layer["data"]) {
      if (id != 0) codes.insert(id);
    }
  }
  return codes;
}

TEST(LevelToolsShipped, FirstWorldAndTrollLevelPlaceEveryMonsterKind) {
  std::set<int> placed;
  for (const char* level : {"level1_1", "level1_2", "level1_3", "level1_4", "level100_1"}) {
    const std::set<int> codes = MonsterCodes(kAssets / "Maps" / (std::string(level) + ".json"));
    placed.insert(codes.begin(), codes.end());
  }
  for (int code : {14, 19, 20, 21, 27, 28, 55, 63}) {
    EXPECT_TRUE(placed.contains(code)) << "monster code " << code << " is placed nowhere";
  }
}

}  // namespace
