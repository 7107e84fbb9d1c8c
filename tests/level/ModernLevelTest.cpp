/*
 * Builds small Modern levels from JSON text and checks what then stands in the map and how the
 * hero fares on it. The layer helpers make the text, Build writes it to a file and starts it
 * through the game, and the tests find the results by object name with harness.Built. Expected
 * places follow one conversion: pixel (0, 0) is the top left corner of the first tile, at (-0.16,
 * 0.16), 100 pixels make one unit, and y turns from downwards to upwards. Calling Build again in
 * the same harness replaces the level, which the trap and pool tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/ManagerController.h"
#include "level/BackgroundController.h"
#include "level/Finish.h"
#include "level/OtherMapPipe.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;
using testing_support::ModernLevel;
using testing_support::ObjectLayer;
using testing_support::PointObject;
using testing_support::RectObject;
using testing_support::TileLayer;

namespace {

// Map size in tiles of 32 pixels, so 384 by 256 pixels. A rectangle at y 224 that is 384 wide and
// 32 high therefore fills the bottom row.
constexpr int kWidth = 12;
constexpr int kHeight = 8;
constexpr float kEps = 1e-4f;

// Looks for both texts in a single line, so that a complaint counts only when it names the file it
// is about.
bool Logged(const std::string& a, const std::string& b) {
  for (const auto& line : engine::Log::Lines()) {
    if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Gives every test a game of its own and a short way to start a level made of the given layers.
// Repeated builds within one test share that game, so the hero's death count carries over from one
// build to the next.
class ModernBuild : public ::testing::Test {
 protected:
  std::string Build(const std::vector<std::string>& layers,
                    const std::string& image = "tiles_modern.png") {
    auto path = harness.WriteLevel("modern.json", ModernLevel(kWidth, kHeight, layers, image));
    // This cannot be an ASSERT: a fatal assertion returns without a value, which a function
    // returning a string does not allow.
    EXPECT_TRUE(harness.game().StartLevel("modern:" + path.string()));
    return path.string();
  }
  engine::Vec3 Place(engine::GameObject* object) { return object->transform().position(); }
  GameHarness harness;
};

TEST(ModernBackground, TheTableChoosesAGroupAndOtherLevelsKeepTheCurrentOne) {
  struct Case {
    int level;
    int current;
    int expected;
  };
  // Up to level 80 the expected group differs from the current one, so merely handing back the
  // current group would fail. From level 12 on the two are equal, and each of the four groups
  // appears there as the one to keep.
  const Case cases[] = {{8, 2, 0},  {9, 3, 0},  {11, 1, 0}, {13, 0, 1}, {24, 3, 1}, {27, 0, 1},
                        {15, 0, 2}, {44, 1, 2}, {49, 0, 2}, {10, 0, 3}, {20, 1, 3}, {40, 0, 3},
                        {50, 0, 3}, {55, 1, 3}, {64, 2, 3}, {75, 0, 3}, {80, 0, 3}, {12, 3, 3},
                        {1, 2, 2},  {56, 1, 1}, {63, 0, 0}, {76, 2, 2}, {46, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameMap::ModernBackground(c.level, c.current), c.expected)
        << "level " << c.level << " after group " << c.current;
  }
}

TEST(ModernBackground, TheLoaderShowsTheGroupEvenWithoutAFile) {
  GameHarness harness;
  // The group is read back from the background itself, so this also covers the loader passing on
  // what the table chose.
  ASSERT_TRUE(harness.game().StartLevel("modern:8"));
  EXPECT_EQ(BackgroundController::Instance->layerIndex, 0);
  // Level 12 is not in the table: it keeps level 10's group.
  ASSERT_TRUE(harness.game().StartLevel("modern:10"));
  ASSERT_TRUE(harness.game().StartLevel("modern:12"));
  EXPECT_EQ(BackgroundController::Instance->layerIndex, 3);
}

TEST_F(ModernBuild, TileLayersDrawTopmostAtZeroAndOnlyTheFirstThreeCount) {
  // Layer 0 is an object layer; 1 and 2 are tile layers; layer 3 is a tile layer too late.
  Build({ObjectLayer("notes", {}), TileLayer("low", kWidth, kHeight, {{0, 3}}),
         TileLayer("high", kWidth, kHeight, {{1, 4}}),
         TileLayer("late", kWidth, kHeight, {{2, 5}})});
  std::vector<engine::GameObject*> tiles = harness.Built("Tile");
  // Two and not three: the object layer uses up one of the first three places, so the fourth layer
  // is left out although it is only the third with tiles.
  ASSERT_EQ(tiles.size(), 2u);
  for (engine::GameObject* tile : tiles) {
    int order = tile->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    float x = Place(tile).x;
    // The place tells which layer a tile came from, so the check does not depend on the order in
    // which tiles are returned: cell 0 stands at x 0 and cell 1 at 0.32.
    if (std::abs(x) < kEps) {
      EXPECT_EQ(order, -1) << "layer 1 draws under layer 2";
    } else {
      EXPECT_NEAR(x, 0.32f, kEps);
      EXPECT_EQ(order, 0) << "layer 2 draws on top";
    }
  }
}

TEST_F(ModernBuild, ThreeTileLayersDrawAtMinusTwoMinusOneAndZero) {
  Build({TileLayer("a", kWidth, kHeight, {{kWidth, 3}}),
         TileLayer("b", kWidth, kHeight, {{kWidth + 1, 3}}),
         TileLayer("c", kWidth, kHeight, {{kWidth + 2, 3}})});
  std::vector<engine::GameObject*> tiles = harness.Built("Tile");
  ASSERT_EQ(tiles.size(), 3u);
  for (engine::GameObject* tile : tiles) {
    engine::Vec3 p = Place(tile);
    EXPECT_NEAR(p.y, -0.32f, kEps);
    // Each layer fills the column equal to its own index in row 1, so x gives the layer: 0.64 /
    // 0.32 is 2 and the order 2 - 2 = 0. Rounding matters, since a plain cast could turn 1.9999
    // into 1.
    int column = static_cast<int>(std::lround(p.x / 0.32f));
    EXPECT_EQ(tile->GetComponent<engine::SpriteRenderer>()->sortingOrder, column - 2);
  }
}

TEST_F(ModernBuild, ObjectsStandAtTheirPointsWithTheirKinds) {
  Build({ObjectLayer("player", {PointObject(0, 0), PointObject(96, 160)}),
         ObjectLayer("enemies", {PointObject(64, 32, {{"1", "cactus"}}),
                                 PointObject(200, 100, {{"1", "skeleton"}, {"2", "1"}}),
                                 PointObject(300, 100, {{"1", "skeleton"}}),
                                 PointObject(320, 100, {{"1", "saw"}}),
                                 PointObject(340, 100, {{"1", "dragon"}})}),
         ObjectLayer("bonus_blocks",
                     {PointObject(32, 32, {{"1", "coin"}}), PointObject(64, 64, {{"1", "star"}}),
                      PointObject(96, 64, {{"1", "gold"}})}),
         ObjectLayer("finish", {PointObject(352, 224), PointObject(10, 10)})});
  PlayerController& hero = *PlayerController::Instance;
  // Pixel (96, 160) becomes (0.96 - 0.16, 0.16 - 1.6) = (0.80, -1.44).
  EXPECT_NEAR(hero.transform().position().x, 0.96f - 0.16f, kEps) << "the last player object wins";
  EXPECT_NEAR(hero.transform().position().y, 0.16f - 1.6f, kEps);
  ASSERT_EQ(harness.Built("Monster4").size(), 1u);
  // By the plain conversion the cactus at pixel (64, 32) would stand at (0.48, -0.16). The
  // expected place is 0.28 further left and 0.84 higher, so this kind has an offset of its own.
  EXPECT_NEAR(Place(harness.Built("Monster4")[0]).x, 0.2f, kEps);
  EXPECT_NEAR(Place(harness.Built("Monster4")[0]).y, 0.68f, kEps);
  EXPECT_EQ(harness.Built("Boss1").size(), 1u);
  EXPECT_EQ(harness.Built("Boss2").size(), 1u);
  EXPECT_EQ(harness.Built("Saw").size(), 1u);
  EXPECT_EQ(harness.Built("BonusCoinBox").size(), 1u);
  EXPECT_EQ(harness.Built("MushroomBox").size(), 1u) << "star block; 'gold' builds nothing";
  ASSERT_TRUE(Finish::Instance->gameObject().activeSelf());
  // Of the two finish points the first one counts, unlike the player's, where the last does: pixel
  // (352, 224) gives (3.36, -2.08).
  EXPECT_NEAR(Finish::Instance->transform().position().x, 3.52f - 0.16f, kEps);
  EXPECT_NEAR(Finish::Instance->transform().position().y, 0.16f - 2.24f, kEps);
  // The camera starts 3 units above the hero, over him.
  engine::Vec3 camera = harness.game().hub().GameCameraTransform->position();
  EXPECT_NEAR(camera.y, hero.transform().position().y + 3, kEps);
}

TEST_F(ModernBuild, GroundAndTrapBoxesCoverTheirRectangles) {
  Build({ObjectLayer("physics", {RectObject(0, 224, 320, 32)}),
         ObjectLayer("trap", {RectObject(64, 160, 64, 16)})});
  std::vector<engine::GameObject*> ground = harness.Built("BoxCollider2D");
  std::vector<engine::GameObject*> traps = harness.Built("Trap");
  ASSERT_EQ(ground.size(), 1u);
  ASSERT_EQ(traps.size(), 1u);
  // A box object stands at the middle of its rectangle, so half the size is added to the converted
  // corner: x is -0.16 + 3.2 / 2 = 1.44 and y is -2.08 - 0.32 / 2 = -2.24.
  EXPECT_NEAR(Place(ground[0]).x, -0.16f + 1.6f, kEps);
  EXPECT_NEAR(Place(ground[0]).y, 0.16f - 2.24f - 0.16f, kEps);
  EXPECT_EQ(ground[0]->GetComponent<engine::BoxCollider>()->size().x, 3.2f);
  EXPECT_EQ(ground[0]->layer(), GameLayers::kGround);
  EXPECT_TRUE(ground[0]->CompareTag("Ground"));
  // Ground and traps are both plain boxes here; layer and tag are what tell them apart.
  EXPECT_EQ(traps[0]->layer(), GameLayers::kMonster);
  EXPECT_TRUE(traps[0]->CompareTag("FireRotate"));
  EXPECT_NEAR(traps[0]->GetComponent<engine::BoxCollider>()->size().y, 0.16f, kEps);
}

// Traps are solid and deadly to touch from any side: spikes lying on the floor, a spike wall on
// it and a spiked ceiling kill the hero who lands on, walks into or jumps up into them; a hero
// protected or under star power stands on them; ground that ends flush against a trap is safe
// up to the trap's edge.
TEST_F(ModernBuild, TrapsKillOnContactFromEverySideUnlessTheHeroIsShielded) {
  // Top edge of the floor at pixel row 224, which is -2.08; the strip of spikes at row 192 has its
  // top at -1.76.
  const float floorTop = 0.16f - 2.24f;
  const float stripTop = 0.16f - 1.92f;
  // Half the width of the hero's body. In the lava case he is put at 1.76 - 0.21 - 0.005 = 1.545,
  // so his right side ends 0.005 short of the trap's edge at 1.76.
  const float halfBody = 0.21f;
  enum class Shield { None, Protected, Star };
  enum class Move { Stand, RunRight, Jump };
  struct Case {
    const char* what;
    std::vector<std::string> layers;
    engine::Vec2 feet;
    Shield shield;
    Move move;
    int deaths;
    /// Where he stands at the end when he lives.
    float standY;
  };
  // A bare object and not yet a layer, so each case wraps it in ObjectLayer; the three below are
  // complete layers.
  const std::string floor = RectObject(0, 224, 384, 32);
  // Covers x from 0.48 to 1.12, so a hero dropped at 0.8 comes down on its middle.
  const std::string strip = ObjectLayer("trap", {RectObject(64, 192, 64, 32)});
  // Covers x from 1.76 to 2.08 and reaches from the floor up to -1.44, in the way of a hero
  // running right from x 1.0.
  const std::string wall = ObjectLayer("trap", {RectObject(192, 160, 32, 64)});
  // Its underside is at 0.16 - 1.28 = -1.12, which leaves 0.96 of room above the floor: enough to
  // stand in without touching it, but within reach of a jump.
  const std::string ceiling = ObjectLayer("trap", {RectObject(0, 96, 384, 32)});
  const std::vector<std::string> stripOnFloor = {ObjectLayer("physics", {floor}), strip};
  const Case cases[] = {
      {"lands on spikes", stripOnFloor, {0.8f, -1.0f}, Shield::None, Move::Stand, 1, 0},
      {"runs into a spike wall",
       {ObjectLayer("physics", {floor}), wall},
       {1.0f, floorTop},
       Shield::None,
       Move::RunRight,
       1,
       0},
      {"jumps up into a spiked ceiling",
       {ObjectLayer("physics", {floor}), ceiling},
       {1.0f, floorTop},
       Shield::None,
       Move::Jump,
       1,
       0},
      {"lands on spikes with the star",
       stripOnFloor,
       {0.8f, -1.0f},
       Shield::Star,
       Move::Stand,
       0,
       stripTop},
      {"lands on spikes protected",
       stripOnFloor,
       {0.8f, -1.0f},
       Shield::Protected,
       Move::Stand,
       0,
       stripTop},
      {"stands on ground flush against lava",
       {ObjectLayer("physics", {RectObject(0, 224, 192, 32)}),
        ObjectLayer("trap", {RectObject(192, 224, 192, 32)})},
       {1.76f - halfBody - 0.005f, floorTop},
       Shield::None,
       Move::Stand,
       0,
       floorTop},
  };
  for (const Case& c : cases) {
    // Keys let go in the last case reach the game in a frame before the next level starts.
    harness.keys.ReleaseAll();
    harness.Run(1);
    Build(c.layers);
    PlayerController& hero = harness.hero();
    // The cases share one hero whose deaths add up, so only the difference belongs to this case.
    int before = hero.deathCount();
    // Both flags are written in every case, so a shield from the case before does not carry over.
    // They are set after Build, because starting a level may reset the hero.
    hero.IsProteced = c.shield == Shield::Protected;
    hero.IsImmortal = c.shield == Shield::Star;
    harness.PutHero(c.feet);
    // Time to land and settle before a key goes down: from -1.0 he first has to drop 0.76 to reach
    // the strip.
    harness.RunSeconds(0.5f);
    if (c.move == Move::RunRight) harness.keys.Press(engine::Key::Right);
    if (c.move == Move::Jump) harness.keys.Press(engine::Key::Space);
    harness.RunSeconds(1.5f);
    EXPECT_EQ(hero.deathCount() - before, c.deaths) << c.what;
    // A hero who died has no resting height to compare, so standY is left at 0 in those cases and
    // not looked at.
    if (c.deaths > 0) continue;
    EXPECT_NEAR(harness.heroPosition().y, c.standY, 0.05f) << c.what;
  }
}

// Standing on a trap is standing: a protected hero or one with the star jumps off it again.
TEST(ModernTraps, AShieldedHeroJumpsOffATrap) {
  const float stripTop = 0.16f - 1.92f;
  // Each round gets a fresh game, which is why the death count at the end can be compared with 0
  // itself.
  for (bool star : {false, true}) {
    GameHarness harness;
    auto path = harness.WriteLevel(
        "modern.json", ModernLevel(kWidth, kHeight,
                                   {ObjectLayer("physics", {RectObject(0, 224, 384, 32)}),
                                    ObjectLayer("trap", {RectObject(64, 192, 64, 32)})}));
    ASSERT_TRUE(harness.game().StartLevel("modern:" + path.string()));
    PlayerController& hero = harness.hero();
    // Exactly one of the two shields is on in each round, so each has to be enough by itself.
    hero.IsProteced = !star;
    hero.IsImmortal = star;
    harness.PutHero({0.8f, -1.0f});
    harness.RunSeconds(1.0f);
    // He must be resting on the strip before the key is pressed, or the height measured afterwards
    // would say nothing about jumping off a trap.
    ASSERT_NEAR(harness.heroPosition().y, stripTop, 0.05f) << (star ? "star" : "protected");
    harness.keys.Press(engine::Key::Space);
    harness.RunSeconds(0.2f);
    // More than 0.5 above the strip, so above -1.26, is far beyond the 0.05 tolerated for
    // standing.
    EXPECT_GT(harness.heroPosition().y, stripTop + 0.5f) << (star ? "star" : "protected");
    EXPECT_EQ(hero.deathCount(), 0);
  }
}

// The pool hands the box a trap level used to the next level's ground: there it is ground again,
// stood on safely.
TEST_F(ModernBuild, APooledTrapBoxBuiltAsGroundIsStoodOnSafely) {
  // Both levels use this same rectangle, so only the name of its layer turns the box from trap
  // into ground.
  const std::string strip = RectObject(64, 192, 64, 32);
  Build({ObjectLayer("trap", {strip})});
  std::vector<engine::GameObject*> traps = harness.Built("Trap");
  ASSERT_EQ(traps.size(), 1u);
  engine::GameObject* box = traps[0];
  Build({ObjectLayer("physics", {strip})});
  std::vector<engine::GameObject*> ground = harness.Built("BoxCollider2D");
  ASSERT_EQ(ground.size(), 1u);
  // This identity is what the rest of the test rests on: with a different box, standing on it
  // unharmed would not show that the trap's traits were taken off.
  EXPECT_EQ(ground[0], box) << "the pool reuses the box";
  int before = harness.hero().deathCount();
  harness.PutHero({0.8f, -1.0f});
  harness.RunSeconds(1.5f);
  EXPECT_EQ(harness.hero().deathCount(), before);
  EXPECT_NEAR(harness.heroPosition().y, 0.16f - 1.92f, 0.05f);
}

TEST_F(ModernBuild, PipeKindsAndTheLastSpawnAndFallAreTheDestinations) {
  Build({ObjectLayer("hidden_bonus_level",
                     {PointObject(32, 32), PointObject(64, 32, {{"1", "exit"}}),
                      PointObject(96, 32, {{"1", "spawn"}}), PointObject(128, 32, {{"1", "spawn"}}),
                      PointObject(160, 32, {{"1", "fall"}}),
                      PointObject(192, 32, {{"1", "../../Maps/level1_1"}})})});
  std::vector<engine::GameObject*> pipes = harness.Built("OtherMapPipe");
  ASSERT_EQ(pipes.size(), 6u);
  // No property at all gives enter, and so does a text that is none of the known kinds, such as
  // the path in the last object. The comparison by index needs Built to return the pipes in file
  // order.
  const PipeType expected[] = {PipeType::enter, PipeType::exit, PipeType::spawn,
                               PipeType::spawn, PipeType::fall, PipeType::enter};
  for (size_t i = 0; i < pipes.size(); ++i) {
    EXPECT_EQ(pipes[i]->GetComponent<OtherMapPipe>()->Type, expected[i]) << "pipe " << i;
  }
  // With two spawn pipes the later one in the file, at index 3, is the destination.
  EXPECT_EQ(harness.map().SpawnTransform, &pipes[3]->transform());
  EXPECT_EQ(harness.map().FallTransform, &pipes[4]->transform());
}

TEST_F(ModernBuild, TheHeroStartsSmallWithOneLifeAndTheModernCoins) {
  // The stored coins and the big hero must be in place before Build, since starting the level is
  // what reads the one and undoes the other.
  engine::Prefs::SetInt("ModernCoin", 17);
  PlayerController::Instance->IsBig = true;
  Build({ObjectLayer("player", {PointObject(64, 64)})});
  EXPECT_FALSE(PlayerController::Instance->IsBig);
  EXPECT_EQ(harness.game().hub().Live, 1);
  EXPECT_EQ(harness.game().hub().Coin, 17);
  EXPECT_EQ(harness.game().hub().Score, 0);
  EXPECT_EQ(harness.game().hub().TimePlay, 300);
}

TEST(ModernMalformed, EachFaultIsReportedWithTheFileAndTheRestIsBuilt) {
  struct Case {
    const char* name;
    std::vector<std::string> layers;
    std::string image;
    const char* problem;
  };
  const std::string tiles = TileLayer("t", kWidth, kHeight, {{0, 3}});
  // Each case carries this valid layer next to its fault, as proof that the loader went on past
  // the fault.
  const std::string coin = ObjectLayer("coins", {PointObject(32, 32)});
  const Case cases[] = {
      {"physics_as_tiles",
       {TileLayer("physics", kWidth, kHeight, {}), coin},
       "tiles_modern.png",
       "\"physics\" is not an object layer"},
      {"tiles_without_data",
       {"{\"name\":\"t\",\"type\":\"tilelayer\",\"data\":7}", coin},
       "tiles_modern.png",
       "no \"data\" array"},
      {"no_tile_sheet", {tiles, coin}, "", "no tile sheet named"},
      {"missing_sheet", {tiles, coin}, "no_such_sheet.png", "not found"},
      {"sheet_outside", {tiles, coin}, "../../../etc/passwd.png", "outside the game's resources"},
      {"sheet_absolute", {tiles, coin}, "/etc/passwd.png", "outside the game's resources"},
      {"coin_without_x",
       {ObjectLayer("coins", {"{\"y\":3}"}), coin},
       "tiles_modern.png",
       "\"x\" and \"y\""},
  };
  GameHarness harness;
  for (const Case& c : cases) {
    engine::Log::Clear();
    // The file is named after the case, so a line logged for another case cannot satisfy the
    // check.
    std::string file = std::string(c.name) + ".json";
    auto path = harness.WriteLevel(file, ModernLevel(kWidth, kHeight, c.layers, c.image));
    ASSERT_TRUE(harness.game().StartLevel("modern:" + path.string())) << c.name;
    EXPECT_TRUE(Logged(file, c.problem))
        << c.name << ": expected a line with '" << c.problem << "'";
    // In the last case there are two coin layers, and a count of 1 also shows that the coin
    // without an x was left out.
    EXPECT_EQ(harness.Built("Coin").size(), 1u) << c.name << ": the valid coin is still built";
    EXPECT_TRUE(PlayerController::Instance->gameObject().activeSelf()) << c.name;
    harness.Run(2);
  }
}

TEST(ModernMalformed, UnreadableFilesBuildNothingAndSayWhich) {
  GameHarness harness;
  // The text breaks off inside the object, so there is no valid part to build from, unlike in the
  // cases above.
  auto path = harness.WriteLevel("broken.json", "{\"width\": 3, ");
  engine::Log::Clear();
  // Starting still succeeds; the failure is told by the log line and the empty map.
  ASSERT_TRUE(harness.game().StartLevel("modern:" + path.string()));
  EXPECT_TRUE(Logged("broken.json", "not a level file"));
  EXPECT_EQ(harness.map().GameMapTransform->childCount(), 0);
  harness.Run(2);
}

}  // namespace
