// Every committed level: passes the checker, matches what its source compiles to, and together
// the levels place every classic monster kind, and every item and monster code somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/LevelCodes.h"
#include "tools/levelc/LevelCompiler.h"
#include "tools/levelcheck/LevelChecker.h"

namespace {

// The three paths build on each other and are initialised from top to bottom, so their order
// matters.
const std::filesystem::path kSourceRoot = PEPPERLOFT_SOURCE_DIR;
const std::filesystem::path kAssets = kSourceRoot / "assets";
const std::filesystem::path kLevelSources = kSourceRoot / "content" / "levels";

// Looks only at the direct contents of the two folders. A missing folder throws, which fails the
// test that asked.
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
  // The order in which a folder is listed is unspecified; sorting makes the order of failure
  // messages repeatable.
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Reads in binary so that comparisons see the exact bytes, line endings included. A file that
// cannot be opened gives an empty string, not an error.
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
  // Without this, an empty list would let the loop pass without checking a single level.
  ASSERT_FALSE(levels.empty());
  for (const std::filesystem::path& level : levels) {
    const levelcheck::Report report = levelcheck::LevelChecker::CheckFile(level, {}, true);
    EXPECT_TRUE(report.Findings().empty()) << testing::PrintToString(report.Lines());
  }
}

// Checks both directions: each source must compile to exactly the committed text, and each
// committed level must come from some source. The second half catches a map whose source was
// deleted or renamed, which the first cannot notice.
TEST(LevelToolsShipped, CommittedMapsMatchTheirSources) {
  std::set<std::filesystem::path> compiled;
  for (const std::filesystem::path& source : levelc::FindLevelSources(kLevelSources)) {
    const levelc::CompiledLevel level = levelc::CompileLevel(source);
    // Paths in the set are compared by their parts and not looked up on disk, so these must be
    // spelled as ShippedLevels() spells them, starting from kAssets.
    compiled.insert(kAssets / level.output);
    // A map that was never committed reads as empty text and so shows up here as a difference.
    EXPECT_EQ(ReadAll(kAssets / level.output), level.text)
        << (kAssets / level.output).string() << " differs from " << source.string()
        << "; rebuild the target compile_levels";
  }
  for (const std::filesystem::path& level : ShippedLevels()) {
    EXPECT_TRUE(compiled.contains(level)) << level.string() << " has no source in content/levels";
  }
}

// Collects the distinct nonzero ids of the layers named grid; 0 marks an empty cell. A level
// without such a layer gives an empty set, so the callers see its codes as simply not placed
// there.
std::set<int> Codes(const std::filesystem::path& level, std::string_view grid) {
  const nlohmann::json map = nlohmann::json::parse(ReadAll(level));
  std::set<int> codes;
  for (const nlohmann::json& layer : map["layers"]) {
    if (layer["name"] != grid) continue;
    for (int id : layer["data"]) {
      if (id != 0) codes.insert(id);
    }
  }
  return codes;
}

// The codes of the five levels are pooled before the check, so a kind may appear in just one of
// them. Removing a monster from one level breaks this only if no other level in the list has it.
TEST(LevelToolsShipped, FirstWorldAndTrollLevelPlaceEveryMonsterKind) {
  std::set<int> placed;
  for (const char* level : {"level1_1", "level1_2", "level1_3", "level1_4", "level100_1"}) {
    const std::set<int> codes = Codes(kAssets / "Maps" / (std::string(level) + ".json"), "Monster");
    placed.insert(codes.begin(), codes.end());
  }
  for (int code : {14, 19, 20, 21, 27, 28, 55, 63}) {
    EXPECT_TRUE(placed.contains(code)) << "monster code " << code << " is placed nowhere";
  }
}

// Each code the builder knows is placed by some shipped classic or troll level (or pipe room).
TEST(LevelToolsShipped, EveryItemAndMonsterCodeIsPlacedSomewhere) {
  // Kept apart because items and monsters are separate grids: a number found in one must not count
  // as placed in the other.
  std::set<int> items;
  std::set<int> monsters;
  for (const std::filesystem::path& level : ShippedLevels()) {
    // Levels in OtherMaps are skipped, so a code placed only there would not count.
    if (level.parent_path().filename() != "Maps") continue;
    const std::set<int> itemCodes = Codes(level, "Item");
    const std::set<int> monsterCodes = Codes(level, "Monster");
    items.insert(itemCodes.begin(), itemCodes.end());
    monsters.insert(monsterCodes.begin(), monsterCodes.end());
  }
  using namespace LevelCodes;
  // The list is written out by hand, so a new code in LevelCodes is checked only once it is added
  // here or to the monster list below.
  for (int code : {kCoinBox,
                   kCoinBoxHidden,
                   kSpring,
                   kCoin,
                   kNothing,
                   kFinishFlag,
                   kBarUpDown,
                   kGun,
                   kFireUpDown,
                   kHiddenCoinBox,
                   kMushroomLiveHiddenNormalBox,
                   kMushroomBox,
                   kStarBox,
                   kLimitMonsterA,
                   kLimitMonsterB,
                   kBayChong,
                   kHeroStart,
                   kMushroomLiveHiddenBox,
                   kGunBullet,
                   kMushroomHiddenBox,
                   kFireRotate,
                   kGameKey}) {
    EXPECT_TRUE(items.contains(code)) << "item code " << code << " is placed nowhere";
  }
  for (int code : {kFlyingSpawner, kMonster1, kMonster7, kMonster4, kMonster2, kMonster3, kMonster6,
                   kBoss, kFishSpawner}) {
    EXPECT_TRUE(monsters.contains(code)) << "monster code " << code << " is placed nowhere";
  }
}

}  // namespace
