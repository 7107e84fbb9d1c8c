#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "level/GameMap.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

// A level built again (another attempt, a continue, a restart) leaves the tiles of its last
// build standing and builds everything else afresh; what the player finds must be the level
// as a first build lays it.

using testing_support::ClassicLevel;
using testing_support::GameHarness;
using testing_support::ModernLevel;
using testing_support::ObjectLayer;
using testing_support::PointObject;
using testing_support::TileLayer;

namespace {

/// What a built object shows: its name, where it stands, its picture and drawing order.
struct Look {
  std::string name;
  float x, y, z;
  const engine::Sprite* sprite;
  int order;
  bool operator<(const Look& o) const {
    return std::tie(name, x, y, z, sprite, order) <
           std::tie(o.name, o.x, o.y, o.z, o.sprite, o.order);
  }
  bool operator==(const Look& o) const {
    return std::tie(name, x, y, z, sprite, order) ==
           std::tie(o.name, o.x, o.y, o.z, o.sprite, o.order);
  }
};

/// Everything under the map root, in no particular order.
std::vector<Look> Looks(GameHarness& harness) {
  std::vector<Look> looks;
  for (engine::Transform* child : harness.map().GameMapTransform->children()) {
    engine::GameObject& object = child->gameObject();
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    engine::Vec3 p = child->localPosition();
    looks.push_back({object.name(), p.x, p.y, p.z, renderer ? renderer->sprite : nullptr,
                     renderer ? renderer->sortingOrder : 0});
  }
  std::sort(looks.begin(), looks.end());
  return looks;
}

std::vector<engine::GameObject*> Tiles(GameHarness& harness) {
  return harness.Built("Tile");
}

bool AllActive(const std::vector<engine::GameObject*>& objects) {
  return std::all_of(objects.begin(), objects.end(),
                     [](engine::GameObject* o) { return o->activeSelf(); });
}

TEST(LevelRebuild, TheSameLevelKeepsItsTilesAndBuildsTheRestAsAFirstBuildDoes) {
  struct Case {
    const char* level;
  };
  const Case cases[] = {{"modern:3"}, {"classic:1-1"}};
  for (const Case& c : cases) {
    GameHarness harness;
    ASSERT_TRUE(harness.game().StartLevel(c.level)) << c.level;
    const std::vector<Look> first = Looks(harness);
    const std::vector<engine::GameObject*> tiles = Tiles(harness);
    ASSERT_GT(tiles.size(), 100u) << c.level;
    // Monsters walk, the clock runs; then the hero is back at the start.
    harness.RunSeconds(2);
    harness.map().Play();
    EXPECT_EQ(Tiles(harness), tiles) << c.level << ": the very same tiles, first under the root";
    EXPECT_TRUE(AllActive(Tiles(harness))) << c.level;
    EXPECT_EQ(Looks(harness), first) << c.level;
    // Laid afresh, the level looks the same.
    harness.map().ResetMap();
    EXPECT_EQ(harness.map().GameMapTransform->childCount(), 0) << c.level;
    harness.map().Play();
    EXPECT_EQ(Looks(harness), first) << c.level;
  }
}

TEST(LevelRebuild, AnotherLevelBetweenLaysTheTilesAgain) {
  GameHarness harness;
  ASSERT_TRUE(harness.game().StartLevel("modern:3"));
  const std::vector<Look> first = Looks(harness);
  ASSERT_TRUE(harness.game().StartLevel("modern:2"));
  ASSERT_TRUE(harness.game().StartLevel("modern:3"));
  EXPECT_EQ(Looks(harness), first) << "nothing of level 2 is left, nothing of level 3 missing";
}

TEST(LevelRebuild, ATileSwitchedOffMeanwhileIsLaidAgain) {
  GameHarness harness;
  ASSERT_TRUE(harness.game().StartLevel("modern:3"));
  const std::vector<Look> first = Looks(harness);
  Tiles(harness)[10]->SetActive(false);
  harness.map().Play();
  EXPECT_TRUE(AllActive(Tiles(harness)));
  EXPECT_EQ(Looks(harness), first);
}

// Troll levels past the fourth draw a tile sheet at every start: the tiles show the sheet drawn.
TEST(LevelRebuild, ATileSheetDrawnAgainIsTheOneTheTilesShow) {
  GameHarness harness(testing_support::GameOptions().Seeded(5));
  GameMap& map = harness.map();
  map.Mode = GameMode::Troll;
  map.Level = 5;
  std::set<int> sheets;
  for (int start = 0; start < 12; ++start) {
    map.Play();
    sheets.insert(map.tiledMap);
    const std::set<const engine::Sprite*> sheet(map.ImgTiles.begin(), map.ImgTiles.end());
    std::vector<engine::GameObject*> tiles = Tiles(harness);
    ASSERT_FALSE(tiles.empty());
    for (engine::GameObject* tile : tiles) {
      ASSERT_TRUE(sheet.count(tile->GetComponent<engine::SpriteRenderer>()->sprite))
          << "start " << start << ": a tile of sheet " << map.tiledMap << " shows another sheet";
    }
  }
  EXPECT_GT(sheets.size(), 1u) << "the draws never changed the sheet: nothing was checked";
}

/// Small levels in a resource folder of their own (the sheets they name are loaded already).
class LevelRebuildFixture : public ::testing::Test {
 protected:
  LevelRebuildFixture() {
    // Loads the Modern and classic sheets the fixtures name while the game's root is set.
    EXPECT_TRUE(harness.game().StartLevel("modern:1"));
    EXPECT_TRUE(harness.game().StartLevel("classic:1-1"));
    engine::Resources::SetRoot(folder.Path());
  }
  ~LevelRebuildFixture() override { engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR); }

  int Warnings() {
    int count = 0;
    for (const auto& line : engine::Log::Lines()) count += line.level == engine::LogLevel::Warning;
    return count;
  }

  static constexpr int kWidth = 12;
  static constexpr int kHeight = 8;
  GameHarness harness;
  engine::testing::TempFolder folder;
};

// A build that complained of its tiles says it again at the next build of the same file.
TEST_F(LevelRebuildFixture, AComplaintAboutTilesIsRepeatedAtEveryBuild) {
  folder.Write("OtherMaps/level90.json",
               ModernLevel(kWidth, kHeight,
                           {TileLayer("ground", kWidth, kHeight, {{0, 1}, {1, 100000}}),
                            ObjectLayer("coins", {PointObject(64, 64)})}));
  for (int build = 0; build < 3; ++build) {
    engine::Log::Clear();
    harness.map().LoadOtherMap(90);
    EXPECT_EQ(Warnings(), 1) << "build " << build;
    EXPECT_TRUE(engine::Log::Contains("beyond the sheet")) << "build " << build;
    EXPECT_EQ(Tiles(harness).size(), 1u) << "build " << build;
    EXPECT_EQ(harness.Built("Coin").size(), 1u) << "build " << build;
  }
}

TEST_F(LevelRebuildFixture, AFixtureLevelKeepsItsTilesAndRebuildsItsCoins) {
  folder.Write("OtherMaps/level90.json",
               ModernLevel(kWidth, kHeight,
                           {TileLayer("ground", kWidth, kHeight, {{0, 1}, {1, 2}}),
                            ObjectLayer("coins", {PointObject(64, 64)})}));
  harness.map().LoadOtherMap(90);
  const std::vector<Look> first = Looks(harness);
  const std::vector<engine::GameObject*> tiles = Tiles(harness);
  ASSERT_EQ(tiles.size(), 2u);
  engine::GameObject* coin = harness.Built("Coin").at(0);
  coin->SetActive(false);  // as if taken
  harness.map().LoadOtherMap(90);
  EXPECT_EQ(Tiles(harness), tiles);
  EXPECT_EQ(Looks(harness), first);
  EXPECT_TRUE(harness.Built("Coin").at(0)->activeSelf());
}

// Classic layers are built in file order: a tile layer after another layer cannot stand.
TEST_F(LevelRebuildFixture, ClassicTilesAfterAnotherLayerAreLaidAgain) {
  constexpr int kColumns = 20;
  constexpr int kRows = 10;
  folder.Write("Maps/level9_9.json",
               ClassicLevel(kColumns, kRows,
                            {TileLayer("Map", kColumns, kRows, {{0, 1}, {1, 2}}),
                             TileLayer("Item", kColumns, kRows, {{2 * kColumns + 2, 5}}),
                             TileLayer("bg", kColumns, kRows, {{3, 3}})}));
  harness.map().Mode = GameMode::Classic;
  harness.map().LoadMap2("level9_9");
  const std::vector<Look> first = Looks(harness);
  ASSERT_EQ(Tiles(harness).size(), 3u);
  harness.map().LoadMap2("level9_9");
  EXPECT_EQ(Looks(harness), first);
}

}  // namespace
