/*
 * Builds small Classic levels from JSON and checks what the map makes of them: objects, colliders,
 * pipes, start and camera bounds; then checks level order, backgrounds and the castles. Build
 * writes a level and starts it through the game. The tests find the results by name with
 * harness.Built, or through static Instance pointers for objects that a level moves instead of
 * creating. Cells are 56 pixels or 0.56 world units wide, centred on multiples of 0.56, and rows
 * go down in y. GameMapRules tests make their own harness, some a fresh one for each world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/store/Prefs.h"
#include "game/GameLayers.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/Finish.h"
#include "level/Pipe.h"
#include "monsters/BossScripts.h"
#include "monsters/Monster6.h"
#include "monsters/Monster9.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"
#include "ui/GameKey.h"
#include "ui/PageManager.h"

using testing_support::ClassicLevel;
using testing_support::GameHarness;
using testing_support::ObjectLayer;
using testing_support::TileLayer;

namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 10;
constexpr float kEps = 1e-4f;

// Index into a layer's row-major data, with column and row counted from zero: column 1 of row 2 is
// 2 * 20 + 1 = 41.
int Cell(int column, int row) {
  return row * kWidth + column;
}

const engine::Sprite* SpriteOf(engine::GameObject& object) {
  auto* renderer = object.GetComponent<engine::SpriteRenderer>();
  return renderer ? renderer->sprite : nullptr;
}

class GameMapBuild : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from the function it stands in without a value, which is why Build has to
  // be void.
  void Build(const std::vector<std::string>& layers) {
    auto path = harness.WriteLevel("level.json", ClassicLevel(kWidth, kHeight, layers));
    ASSERT_TRUE(harness.game().StartLevel("classic:" + path.string()));
  }
  GameHarness harness;
};

TEST_F(GameMapBuild, ItemCodesBuildTheirObjects) {
  Build({TileLayer("Item", kWidth, kHeight,
                   {{Cell(1, 2), 5},
                    {Cell(2, 2), 6},
                    {Cell(3, 2), 7},
                    {Cell(4, 2), 26},
                    {Cell(5, 2), 29},
                    {Cell(6, 2), 34},
                    {Cell(7, 2), 12}})});
  GameMap& map = harness.map();
  struct Expected {
    const char* name;
    int column;
    float yBelowCell;
    const engine::Sprite* sprite;
  };
  // Codes 5, 6 and 12 give objects named after the number, the others here have names of their
  // own. Code 12 draws ImgTiles[11], so a tile code is one more than its sprite's index. A null
  // sprite means that the row does not check one.
  const Expected expected[] = {
      {"5", 1, 0, map.ImgBoxNormal},     {"6", 2, 0, map.ImgBoxActived},
      {"CoinBox", 3, 0, map.ImgWhatBox}, {"Coin", 4, 0, nullptr},
      {"FireUpDown", 6, 1.8f, nullptr},  {"12", 7, 0, map.ImgTiles[11]},
  };
  for (const Expected& e : expected) {
    auto built = harness.Built(e.name);
    ASSERT_EQ(built.size(), 1u) << e.name;
    engine::Vec3 p = built[0]->transform().localPosition();
    EXPECT_NEAR(p.x, 0.56f * e.column, kEps) << e.name;
    EXPECT_NEAR(p.y, -0.56f * 2 - e.yBelowCell, kEps) << e.name;
    if (e.sprite) {
      EXPECT_EQ(SpriteOf(*built[0]), e.sprite) << e.name;
    }
  }
  // A null sprite would have skipped the comparison above, so this shows that the row for code 5
  // did compare something.
  EXPECT_NE(map.ImgBoxNormal, nullptr);
  EXPECT_EQ(map.ImgBoxNormal, map.ImgTiles[4]);
  // Only the six objects: code 29 builds nothing.
  EXPECT_EQ(map.GameMapTransform->childCount(), 6);
}

TEST_F(GameMapBuild, MarkersMoveTheSceneSingletons) {
  Build({TileLayer("Item", kWidth, kHeight,
                   {{Cell(3, 4), 31}, {Cell(8, 1), 62}, {Cell(10, 5), 45}, {Cell(12, 6), 45}}),
         TileLayer("Monster", kWidth, kHeight, {{Cell(0, 0), 14}, {Cell(15, 3), 57}})});
  ASSERT_NE(Finish::Instance, nullptr);
  EXPECT_TRUE(Finish::Instance->gameObject().activeSelf());
  engine::Vec3 flag = Finish::Instance->transform().position();
  EXPECT_NEAR(flag.x, 0.56f * 3, kEps);
  // The flag goes 0.84, one and a half cells, below its cell: -2.24 - 0.84 = -3.08.
  EXPECT_NEAR(flag.y, -0.56f * 4 - 0.84f, kEps);
  engine::Vec3 key = GameKey::Instance->transform().position();
  EXPECT_NEAR(key.x, 0.56f * 8, kEps);
  EXPECT_NEAR(key.y, -0.56f, kEps);
  EXPECT_TRUE(Monster9::Active);
  EXPECT_TRUE(Monster9::Instance->gameObject().activeSelf());
  EXPECT_TRUE(BossScripts::Instance->gameObject().activeSelf());
  ASSERT_NE(BossScripts::Instance->TransformMonster, nullptr);
  engine::Vec3 boss = BossScripts::Instance->TransformMonster->position();
  EXPECT_NEAR(boss.x, 0.56f * 15, kEps);
  // The later start in reading order wins.
  engine::Vec3 hero = PlayerController::Instance->transform().position();
  EXPECT_NEAR(hero.x, 0.56f * 12, kEps);
  EXPECT_NEAR(hero.y, -0.56f * 6, kEps);
}

TEST_F(GameMapBuild, MonsterCodesAreNamedAndPlaced) {
  Build({TileLayer("Monster", kWidth, kHeight,
                   {{Cell(1, 1), 19},
                    {Cell(2, 1), 20},
                    {Cell(3, 1), 21},
                    {Cell(4, 1), 27},
                    {Cell(5, 1), 28},
                    {Cell(6, 1), 55},
                    {Cell(7, 1), 63},
                    {Cell(8, 1), 3}})});
  // In the order of columns 1 to 8 above, so entry i belongs at x = 0.56 * (i + 1). Code 3 has no
  // name of its own and is called by its number.
  const char* names[] = {"Mon1", "Mon7", "Mon4", "Mon2", "Mon3", "Mon6", "SpawnFish", "3"};
  for (int i = 0; i < 8; ++i) {
    auto built = harness.Built(names[i]);
    ASSERT_EQ(built.size(), 1u) << names[i];
    EXPECT_NEAR(built[0]->transform().localPosition().x, 0.56f * (i + 1), kEps) << names[i];
  }
  auto* flyer = harness.Built("Mon6")[0]->GetComponent<Monster6>();
  ASSERT_NE(flyer, nullptr);
  EXPECT_NEAR(flyer->placedPosition.x, 0.56f * 6, kEps) << "SetPosition ran after placing";
  // Active is static, so a level without the marker has to leave it false whatever an earlier
  // level set.
  EXPECT_FALSE(Monster9::Active) << "no marker in this level";
  EXPECT_FALSE(BossScripts::Instance->gameObject().activeSelf());
}

TEST_F(GameMapBuild, GroundPolygonsAndPipeRectanglesMapToWorldBoxes) {
  Build({ObjectLayer("Collider", {R"({"x":56,"y":0,"polygon":[{"x":0,"y":0},{"x":112,"y":0},)"
                                  R"({"x":112,"y":56},{"x":0,"y":56}]})",
                                  R"({"x":0,"y":0,"width":50,"height":50})"}),
         ObjectLayer("Chui ong", {R"({"x":112,"y":56,"width":112,"height":56,)"
                                  R"("properties":{"Level":"toi_level2_1_show"}})"})});
  auto grounds = harness.Built("polygon");
  ASSERT_EQ(grounds.size(), 1u) << "the rectangle in the collider layer builds nothing";
  EXPECT_EQ(grounds[0]->tag(), "Ground");
  EXPECT_EQ(grounds[0]->layer(), GameLayers::kGround);
  engine::Bounds ground = grounds[0]->GetComponent<engine::PolygonCollider>()->bounds();
  // 100 pixels are one unit, and everything shifts half a cell, 0.28, left and up because cells
  // are centred on their position: x = 56 becomes 0.56 - 0.28 = 0.28, and y = 0 becomes 0.28.
  EXPECT_NEAR(ground.min().x, 0.28f, kEps);
  EXPECT_NEAR(ground.max().x, 1.40f, kEps);
  EXPECT_NEAR(ground.max().y, 0.28f, kEps);
  EXPECT_NEAR(ground.min().y, -0.28f, kEps);

  auto pipes = harness.Built("Pipe");
  ASSERT_EQ(pipes.size(), 1u);
  engine::Bounds mouth = pipes[0]->GetComponent<engine::BoxCollider>()->bounds();
  // The rectangle's centre is at (168, 84) pixels, which gives 1.68 - 0.28 = 1.40 and -0.84 + 0.28
  // = -0.56.
  EXPECT_NEAR(mouth.center.x, 1.40f, kEps);
  EXPECT_NEAR(mouth.center.y, -0.56f, kEps);
  EXPECT_NEAR(mouth.size.x, 1.12f, kEps);
  EXPECT_NEAR(mouth.size.y, 0.56f, kEps);
}

TEST_F(GameMapBuild, PipePropertiesGiveRolesTargetsAndLabels) {
  struct Case {
    const char* properties;
    bool in, out, open, horizontal;
    const char* map;
    const char* label;  // nullptr: hidden
  };
  // The prefix toi_ makes a way in and ra_ a way out, and what follows goes into Map. An ending
  // _show opens the pipe, shows its label and is cut from Map. A Ngang property makes the pipe
  // horizontal. A text with neither prefix gives no role, and the last row holds the property in
  // Tiled's list form, which must read the same.
  const Case cases[] = {
      {R"({"Level":"toi_level2_1_show"})", true, false, true, false, "level2_1", "2"},
      {R"({"Level":"toi_level2_1"})", true, false, false, false, "level2_1", nullptr},
      {R"({"Level":"ra_1","Ngang":""})", false, true, false, true, "1", nullptr},
      {R"({"Level":"nowhere"})", false, false, false, false, "", nullptr},
      {R"([{"name":"Level","type":"string","value":"toi_levelp11"}])", true, false, false, false,
       "levelp11", nullptr},
  };
  std::vector<std::string> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back("{\"x\":" + std::to_string(112 * i) +
                      ",\"y\":0,\"width\":112,\"height\":56,\"properties\":" + cases[i].properties +
                      "}");
  }
  Build({ObjectLayer("Chui ong", objects)});
  auto pipes = harness.Built("Pipe");
  ASSERT_EQ(pipes.size(), 5u);
  size_t ins = 0, outs = 0;
  for (int i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    Pipe* pipe = nullptr;
    for (auto* object : pipes) {
      // Pipes are matched by place, so the order in which Built returns them does not matter: a
      // centre at 112 * i + 56 pixels lies at 1.12 * i + 0.56 - 0.28.
      if (std::abs(object->transform().localPosition().x - (1.12f * i + 0.28f)) < kEps) {
        pipe = object->GetComponent<Pipe>();
      }
    }
    ASSERT_NE(pipe, nullptr) << c.properties;
    EXPECT_EQ(pipe->IsOutPipe, c.out) << c.properties;
    EXPECT_EQ(pipe->IsOpen, c.open) << c.properties;
    EXPECT_EQ(pipe->IsHorizontalPipe, c.horizontal) << c.properties;
    EXPECT_EQ(pipe->Map, c.map) << c.properties;
    engine::GameObject& label = pipe->transform().GetChild(0)->gameObject();
    EXPECT_EQ(label.activeSelf(), c.label != nullptr) << c.properties;
    if (c.label) {
      EXPECT_EQ(label.GetComponent<engine::TextMesh>()->text, c.label);
    }
    // A bool adds 0 or 1, so the table itself gives the totals: three ways in and one out.
    // IsOutPipe is false for the pipe without a role too, so the size of PipesIn is what tells the
    // ways in from it.
    ins += c.in;
    outs += c.out;
  }
  EXPECT_EQ(harness.map().PipesIn.size(), ins);
  EXPECT_EQ(harness.map().PipesOut.size(), outs);
}

TEST_F(GameMapBuild, StartOnGroundPlacesHeroAndRaisesTheCameraStart) {
  // Ground whose top is at y = -3.8 under the start at column 10, row 5.
  Build({TileLayer("Item", kWidth, kHeight, {{Cell(10, 5), 45}}),
         ObjectLayer("Collider", {R"({"x":0,"y":408,"polygon":[{"x":0,"y":0},)"
                                  R"({"x":1120,"y":0},{"x":1120,"y":56},{"x":0,"y":56}]})"})});
  engine::Vec3 hero = PlayerController::Instance->transform().position();
  EXPECT_NEAR(hero.x, 5.6f, kEps);
  EXPECT_NEAR(hero.y, -2.8f, kEps);
  ManagerController& hub = harness.game().hub();
  engine::Vec3 camera = hub.GameCameraTransform->position();
  // A start left of the first screen's middle puts the camera at Cam_Width.
  EXPECT_NEAR(camera.x, hub.Cam_Width, kEps);
  EXPECT_NEAR(camera.y, 0.2f, kEps);
  EXPECT_FLOAT_EQ(hub.LengMove, 0);
  float a = harness.game().camera().aspect();
  float h = harness.game().camera().halfHeight;
  // The level's edges lie half a cell outside the outer cell centres: left -0.28, right 10.92,
  // bottom -5.32. The camera's centre stays half a view inside them, so MaxX is 10.92 - a * h,
  // written here through MinX as 11.2 - MinX - 0.56.
  EXPECT_NEAR(hub.MinX, a * h - 0.28f, kEps);
  EXPECT_NEAR(hub.MaxX, 0.56f * kWidth - hub.MinX - 0.56f, kEps);
  EXPECT_NEAR(hub.MinY, h - 0.56f * kHeight + 0.28f, kEps);
}

TEST_F(GameMapBuild, RebuildRecyclesEverythingUnderTheMapRoot) {
  Build({TileLayer("Map", kWidth, kHeight, {{Cell(0, 0), 1}, {Cell(1, 0), 2}}),
         TileLayer("Item", kWidth, kHeight, {{Cell(2, 2), 5}})});
  EXPECT_EQ(harness.map().GameMapTransform->childCount(), 3);
  harness.map().ResetMap();
  EXPECT_EQ(harness.map().GameMapTransform->childCount(), 0);
  // The flag is no child of the map root, so a reset switches it off instead of recycling it.
  EXPECT_FALSE(Finish::Instance->gameObject().activeSelf());
}

TEST_F(GameMapBuild, MissingLevelLogsErrAndStillPlacesTheHero) {
  harness.map().Mode = GameMode::Classic;
  harness.map().Load("Maps/level9_9");
  EXPECT_TRUE(engine::Log::Contains("Err"));
  EXPECT_TRUE(PlayerController::Instance->gameObject().activeSelf());
  EXPECT_EQ(harness.map().GameMapTransform->childCount(), 0);
}

TEST(GameMapRules, NextLevelWalksEachModesSequence) {
  GameHarness harness;
  GameMap& map = harness.map();
  struct Case {
    GameMode mode;
    int map, level;
    int nextMap, nextLevel;
    bool done;
  };
  // Classic has eight worlds of four levels: 1-4 leads to 2-1, while 8-4 wraps to 1-1 and sets
  // IsHoanTat. Troll and Modern stay on map 0 and finish by counting past 5 and 80, without a
  // wrap.
  const Case cases[] = {
      {GameMode::Classic, 1, 3, 1, 4, false}, {GameMode::Classic, 1, 4, 2, 1, false},
      {GameMode::Classic, 8, 4, 1, 1, true},  {GameMode::Troll, 0, 4, 0, 5, false},
      {GameMode::Troll, 0, 5, 0, 6, true},    {GameMode::Modern, 0, 79, 0, 80, false},
      {GameMode::Modern, 0, 80, 0, 81, true},
  };
  for (const Case& c : cases) {
    map.Mode = c.mode;
    map.Map = c.map;
    map.Level = c.level;
    // The rows share one map, so a flag left by a finished row would carry into the next.
    map.IsHoanTat = false;
    map.NextLevel();
    EXPECT_EQ(map.Map, c.nextMap) << c.mode << " " << c.map << "-" << c.level;
    EXPECT_EQ(map.Level, c.nextLevel) << c.mode << " " << c.map << "-" << c.level;
    EXPECT_EQ(map.IsHoanTat, c.done) << c.mode << " " << c.map << "-" << c.level;
  }
  // Comes from the last Modern row, whose level went from 80 to 81; the default of 1 would not
  // match.
  EXPECT_EQ(engine::Prefs::GetInt("maxOtherPlayed", 1), 81);
  // After the last level, playing returns to the mode page instead of loading.
  map.Play();
  EXPECT_FALSE(map.IsHoanTat);
  EXPECT_EQ(PageManager::Instance->currentPageName(), "ModePage");
}

TEST(GameMapRules, LoadBackgroundFollowsItsTableAndKeepsValuesForUnlistedLevels) {
  GameHarness harness;
  GameMap& map = harness.map();
  struct Case {
    int world, level, tiles, background;
  };
  // 1-4, 2-4 and 8-4 come straight after their world's level 3 and expect the same pair, 3 and 2
  // in the case of 1-3. The rows run on one map, so each starts from the values the row before it
  // left; keep a level 4 behind its level 3 when adding rows.
  const Case cases[] = {{1, 1, 1, 0}, {1, 2, 2, 1}, {1, 3, 3, 2}, {1, 4, 3, 2}, {3, 1, 1, 1},
                        {2, 3, 3, 2}, {2, 4, 3, 2}, {8, 3, 1, 0}, {8, 4, 1, 0}, {6, 2, 1, 1}};
  for (const Case& c : cases) {
    map.Map = c.world;
    map.Level = c.level;
    map.LoadBackground();
    EXPECT_EQ(map.tiledMap, c.tiles) << c.world << "-" << c.level;
    EXPECT_EQ(map.background, c.background) << c.world << "-" << c.level;
  }
}

TEST(GameMapRules, ALevelStartedAwayFromTheSavedProgressKeepsItsWorldAndLevel) {
  GameHarness harness;
  // A coin figure in the store shows that the saved record is still read at the start, while the
  // level asked for wins over the saved progress.
  engine::Prefs::SetInt(PrefKeys::kClassicCoin, 42);
  ASSERT_TRUE(harness.game().StartLevel("classic:1-2"));
  GameMap& map = harness.map();
  EXPECT_EQ(map.Map, 1);
  EXPECT_EQ(map.Level, 2);
  EXPECT_EQ(map.tiledMap, 2);
  EXPECT_EQ(map.background, 1);
  EXPECT_EQ(harness.game().hub().Coin, 42) << "the figures still come from the store";
}

// A castle has no row of its own: it is drawn like its world's third level also when a run
// starts at it (a saved run continued after a restart), not with whatever sheet came before.
TEST(GameMapRules, ACastleIsDrawnLikeItsWorldsThirdLevelAlsoWhenARunStartsThere) {
  for (int world = 1; world <= 8; ++world) {
    int tiles = 0, background = 0;
    {
      // The inner block ends this game before the next harness starts, as both use the same static
      // Instance pointers.
      GameHarness third;
      ASSERT_TRUE(third.game().StartLevel("classic:" + std::to_string(world) + "-3"));
      tiles = third.map().tiledMap;
      background = third.map().background;
    }
    GameHarness restarted;
    const std::string castle = "classic:" + std::to_string(world) + "-4";
    ASSERT_TRUE(restarted.game().StartLevel(castle));
    EXPECT_EQ(restarted.map().tiledMap, tiles) << castle;
    EXPECT_EQ(restarted.map().background, background) << castle;
  }
}

TEST(GameMapRules, EveryCastleHoldsTheBossAndTheKeyAndTheLastOneIsWorldEight) {
  for (int world = 1; world <= 8; ++world) {
    // A new harness for each world, so that a key or boss left active by one castle cannot pass
    // for the next one's.
    GameHarness harness;
    std::string spec = "classic:" + std::to_string(world) + "-4";
    bool shipped = std::filesystem::exists(std::string(PEPPERLOFT_ASSET_DIR) + "/Maps/level" +
                                           std::to_string(world) + "_4.json");
    // Worlds 2 to 5 are checked once their castles ship; the others must always be there.
    if (!shipped && world >= 2 && world <= 5) continue;
    ASSERT_TRUE(harness.game().StartLevel(spec));
    ASSERT_NE(GameKey::Instance, nullptr);
    EXPECT_TRUE(GameKey::Instance->gameObject().activeSelf()) << spec << " has no key";
    ASSERT_NE(BossScripts::Instance, nullptr);
    EXPECT_TRUE(BossScripts::Instance->gameObject().activeSelf()) << spec << " has no boss";
    // The story told at the key picks its last message from the world being played.
    EXPECT_EQ(harness.map().Map, world) << spec;
  }
}

TEST(GameMapRules, TrollLevelsUseTheirSheetOrDrawOne) {
  GameHarness harness;
  GameMap& map = harness.map();
  map.Mode = GameMode::Troll;
  map.Level = 2;
  map.Play();
  EXPECT_EQ(map.tiledMap, 2);
  EXPECT_EQ(map.background, 1);
  // Stored before Play, which takes the lives of a Troll level from that level's own key,
  // TrollLive3 for level 3.
  engine::Prefs::SetInt("TrollLive3", 7);
  map.Level = 3;
  map.Play();
  EXPECT_EQ(harness.game().hub().Live, 7);
  EXPECT_EQ(harness.game().hub().TimePlay, 500);
}

}  // namespace
