/*
 * Drives the hero through pipes and checks the timing, the place where he comes out and the state
 * he is left in. A test starts a level, puts the hero at a mouth, steps frames with a key press or
 * a direct ButtonDownEnter, and then waits for one of two signals. Classic pipes build another
 * level file, so the map's current file tells that he has arrived; modern pipes stay within one
 * level, so the end of _isSlipOn tells it. A build also changes the map's pipe lists, so a
 * position needed later has to be copied out beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/GameLayers.h"
#include "level/GameMap.h"
#include "level/OtherMapPipe.h"
#include "level/Pipe.h"
#include "tests/player/HeroHarness.h"

using engine::Key;
using hero_testing::HeroHarness;
using hero_testing::kFrame;

namespace {

using testing_support::kFloorTop;
using testing_support::kTile;

// Matches the name anywhere in the current file's name, so a folder or an extension around it does
// not matter. A longer name matches as well: "level1_1" would also be found in "level1_10".
bool Building(HeroHarness& game, const char* name) {
  return game.map().currentFile().find(name) != std::string::npos;
}

/// The pipe mouth built from the fixture's rectangle starting at column `column`.
engine::GameObject* MouthAt(HeroHarness& game, int column) {
  for (engine::GameObject* pipe : game.Built("Pipe")) {
    // Half the collider's width is taken off the pipe's position to get its left edge, which holds
    // while the collider is centred on the transform.
    float left = pipe->transform().position().x -
                 pipe->GetComponent<engine::Collider>()->bounds().size.x / 2;
    // Tile centres sit on whole multiples of kTile, so a column begins half a tile earlier: with a
    // tile of 0.32, column 10 begins at 3.2 - 0.16 = 3.04. The tolerance absorbs small differences
    // in the collider's bounds.
    if (std::fabs(left - (column * kTile - kTile / 2)) < 0.05f) return pipe;
  }
  return nullptr;
}

TEST(Pipes, VerticalPipeWalksOneUnitASecondThenSinksBeforeTheRoomIsBuilt) {
  HeroHarness game;
  game.StartFixture("pipes");
  engine::GameObject* mouth = MouthAt(game, 10);
  ASSERT_NE(mouth, nullptr);
  engine::Vec3 pipe = mouth->transform().position();
  game.PutHero(pipe.x - 2.0f, kFloorTop);
  // Lets him settle on the floor first, so that `start` is a resting position the later height
  // check can be compared with.
  game.Run(20);
  ASSERT_TRUE(game.hero()._isGrounded);
  engine::Vec3 start = game.heroPosition();
  // At one unit a second the distance in units is also the time in seconds. It is the straight
  // line, so height counts too: 2 units across and 0.3 up would give about 2.02 s.
  float walkSeconds = engine::Vec2::Distance(start.xy(), pipe.xy());

  game.keys.Press(Key::Down);
  // The press lasts a single frame; the walk and the sinking after it have to go on without the
  // key.
  game.Run(1);
  game.keys.Release(Key::Down);
  ASSERT_TRUE(game.hero()._isSlipOn);
  EXPECT_FALSE(game.hero().PlayerAnimation->flipX()) << "faces the pipe, to the right";
  EXPECT_EQ(game.hero()._order, PlayerController::kPipeOrder);
  // The comparison is exact, so the walk has to end on the pipe's very x. Stopping a hair short of
  // it would use up all 300 frames.
  int walk = game.RunUntil([&] { return game.heroPosition().x == pipe.x; }, 300);
  EXPECT_NEAR(walk * kFrame, walkSeconds, 2 * kFrame);
  EXPECT_NEAR(game.heroPosition().y, start.y, 1e-4f) << "no gravity in the pipe";

  // Counting starts again where the walk ended, so this measures the sinking alone: 3 s are 180
  // frames at 60 a second, well inside the limit of 400.
  int sink = game.RunUntil([&] { return Building(game, "levelp11"); }, 400);
  EXPECT_NEAR(sink * kFrame, 3.0f, 2 * kFrame) << "sinks for 3 s, then the room is built";
  EXPECT_FALSE(game.hero()._isSlipOn);
  EXPECT_TRUE(game.hero().IsPlaying);
}

TEST(Pipes, PushingIntoASidePipeForATenthOfASecondEntersIt) {
  HeroHarness game;
  game.StartFixture("pipes");
  engine::GameObject* mouth = MouthAt(game, 39);
  ASSERT_NE(mouth, nullptr);
  game.PutHero(mouth->transform().position().x - 2.0f, kFloorTop);
  game.Run(20);
  game.keys.Press(Key::Right);
  // The pushing timer runs in frames where pushing did not move him; the sixth such frame
  // (0.1 s) acts as a down press and he starts into the pipe at once.
  float last = game.heroPosition().x;
  int stillFrames = 0;
  bool entered = false;
  // The limit of 240 frames covers both the run of about 2 units up to the pipe and the push
  // against it.
  for (int frame = 1; frame <= 240 && !entered; ++frame) {
    game.Run(1);
    entered = game.hero()._isSlipOn;
    float x = game.heroPosition().x;
    // Still frames are added up and not reset, so a stop on the way to the pipe would also spoil
    // the exact count below.
    if (!entered && x == last) ++stillFrames;
    last = x;
  }
  ASSERT_TRUE(entered) << "the push acted as a down press";
  // The frame in which he enters is left out of the count by the `!entered` test, hence the one
  // added here: 5 still frames and the entering one make 6.
  EXPECT_EQ(stillFrames + 1, 6);
  EXPECT_EQ(game.hero().PipeCollider, mouth->GetComponent<Pipe>());
  game.keys.Release(Key::Right);
  int walked = game.RunUntil([&] { return Building(game, "levelp11"); }, 300);
  EXPECT_GT(walked, 0);
}

TEST(Pipes, AnExitPipeOrAHeroAboveTheMouthDoesNotEnter) {
  HeroHarness game;
  game.StartFixture("pipes");
  engine::GameObject* exit = MouthAt(game, 50);
  ASSERT_NE(exit, nullptr);
  // Makes sure column 50 really holds an exit pipe; otherwise the refusal below would prove
  // nothing about exit pipes.
  ASSERT_TRUE(exit->GetComponent<Pipe>()->IsOutPipe);
  game.PutHero(exit->transform().position().x, kFloorTop);
  game.Run(20);
  game.keys.Press(Key::Down);
  game.Run(3);
  EXPECT_FALSE(game.hero()._isSlipOn) << "exit pipe";

  engine::GameObject* in = MouthAt(game, 10);
  game.keys.Release(Key::Down);
  game.PutHero(in->transform().position().x, kFloorTop + 0.3f);
  // Grounded is set by hand and the press is made before a frame runs, so his height of 0.3 above
  // the floor is what has to refuse the entry, not his being in the air.
  game.hero()._isGrounded = true;
  game.hero().ButtonDownEnter();
  game.Run(1);
  EXPECT_FALSE(game.hero()._isSlipOn) << "feet above the mouth's bottom";
}

TEST(Pipes, TheRoomAndBackComeOutOfTheLevelsOutPipe) {
  HeroHarness game;
  game.StartLevel("classic:1-1");
  ASSERT_FALSE(game.map().PipesIn.empty());
  Pipe* in = game.map().PipesIn.front();
  engine::Vec3 mouth = in->transform().position();
  game.PutHero(mouth.x, mouth.y);
  game.Run(30);
  game.keys.Press(Key::Down);
  // Down stays held through the whole descent here, unlike the one-frame press in the fixture
  // test, and is let go only when the room is there.
  int down = game.RunUntil([&] { return Building(game, "levelp11"); }, 600);
  game.keys.Release(Key::Down);
  ASSERT_GT(down, 0);
  EXPECT_TRUE(game.hero().IsPlaying);

  // In the room: run right into its side pipe, which leads back to 1-1.
  game.Run(30);
  game.keys.Press(Key::Right);
  int back = game.RunUntil([&] { return Building(game, "level1_1"); }, 900);
  game.keys.Release(Key::Right);
  ASSERT_GT(back, 0) << "the side pipe led back";
  ASSERT_FALSE(game.map().PipesOut.empty());
  // PipesOut is read only after level 1-1 has been built again, so it lists the pipes of the new
  // build and not those of the room.
  engine::Vec3 out = game.map().PipesOut.front()->transform().position();
  // No frame runs between the build and this check, so he has to be placed at the out-pipe by the
  // build itself.
  EXPECT_NEAR(game.heroPosition().x, out.x, 0.01f) << "came out of the out-pipe";
  EXPECT_FALSE(game.map().IsComeBack) << "consumed by the build";
}

// An exit pipe leads to the spawn point and an enter pipe to the fall point, while a pipe with the
// fall role is only a place of arrival and takes nobody in. The level is put together by hand from
// a flat fixture, two marker objects and one pipe.
TEST(Pipes, AModernPipeSendsTheHeroToTheSpawnOrFallPointByItsRole) {
  struct Case {
    PipeType role;
    bool travels;
    bool toSpawn;
  };
  const Case cases[] = {
      {PipeType::exit, true, true}, {PipeType::enter, true, false}, {PipeType::fall, false, false}};
  for (const Case& c : cases) {
    // A new game for each role keeps the slip state, camera and markers of one case out of the
    // next.
    HeroHarness game;
    game.StartFixture("flat");
    game.Run(20);
    GameMap& map = game.map();
    map.Mode = GameMode::Modern;
    engine::GameObject& spawn = game.scene().CreateObject("Spawn");
    // Spawn and fall points differ in both x and y, so arriving at the wrong one fails both
    // position checks.
    spawn.transform().SetPosition({20, -2, 0});
    engine::GameObject& fall = game.scene().CreateObject("Fall");
    fall.transform().SetPosition({10, -3, 0});
    map.SpawnTransform = &spawn.transform();
    map.FallTransform = &fall.transform();
    engine::GameObject& mouth = game.scene().CreateObject("ModernPipe");
    mouth.SetLayer(GameLayers::kPipe);
    auto& box = mouth.AddComponent<engine::BoxCollider>();
    box.SetSize({1.0f, 0.6f});
    // As a trigger the box reports the overlap without pushing the hero, who already stands where
    // it is created.
    box.SetTrigger(true);
    engine::Vec3 feet = game.heroPosition();
    mouth.AddComponent<OtherMapPipe>().Init({feet.x + 0.3f, feet.y + 0.3f}, c.role);
    game.hub().LengMove = 30;

    game.hero().ButtonDownEnter();
    game.Run(1);
    EXPECT_EQ(game.hero()._isSlipOn, c.travels);
    // The fall role has no journey to follow, so the arrival checks do not apply to it.
    if (!c.travels) continue;
    EXPECT_EQ(game.hero().PipeMode, c.role);
    game.RunUntil([&] { return !game.hero()._isSlipOn; }, 400);
    engine::Vec3 arrival = (c.toSpawn ? spawn : fall).transform().position();
    EXPECT_NEAR(game.heroPosition().x, arrival.x, 1e-4f);
    EXPECT_NEAR(game.heroPosition().y, arrival.y, 1e-4f);
    // The camera gets half a unit of slack where the hero gets almost none; the two destinations
    // are 10 units apart, so the check still tells them apart.
    EXPECT_NEAR(game.hub().GameCameraTransform->position().x, arrival.x, 0.5f);
    EXPECT_TRUE(game.hero().IsPlaying);
    // The drawing order changed for the pipe has to be put back, or he would go on being drawn at
    // the pipe's order.
    EXPECT_EQ(game.hero()._order, game.hero().NormalOrder);
  }
}

}  // namespace

namespace {

TEST(Pipes, ModernLevelPipesLeadToTheirFallAndSpawnPipesAndShutWithoutOne) {
  using testing_support::ModernLevel;
  using testing_support::ObjectLayer;
  using testing_support::PointObject;
  using testing_support::RectObject;
  struct Case {
    const char* role;
    const char* destination;  // nullptr: the level has none
  };
  const Case cases[] = {
      {"enter", "fall"}, {"exit", "spawn"}, {"enter", nullptr}, {"exit", nullptr}};
  for (const Case& c : cases) {
    HeroHarness game;
    // A floor at pixel row 480; the hero on a pipe at pixel x 200; the destination at x 1200.
    std::vector<std::string> pipes = {PointObject(216, 464, {{"1", c.role}})};
    // The destination is added only when the case has one; without it the level holds a single
    // pipe that leads nowhere.
    if (c.destination) pipes.push_back(PointObject(1216, 464, {{"1", c.destination}}));
    std::string level = ModernLevel(
        60, 20,
        {ObjectLayer("physics", {RectObject(0, 480, 1900, 64)}),
         ObjectLayer("player", {PointObject(216, 460)}), ObjectLayer("hidden_bonus_level", pipes)});
    auto path = game.WriteLevel("pipes.json", level);
    // Cleared before the load, so a warning left by an earlier case cannot pass for this one.
    engine::Log::Clear();
    game.StartLevel("modern:" + path.string());
    game.Run(30);
    game.hero().ButtonDownEnter();
    game.Run(1);
    // Ends the press made by the direct call above, as no key release will do it.
    game.hero().ButtonDownExit();
    if (!c.destination) {
      EXPECT_FALSE(game.hero()._isSlipOn) << c.role << " pipe without a way out stays shut";
      bool warned = false;
      for (const auto& line : engine::Log::Lines()) {
        // Both texts have to stand in the same line, so the warning must name the level file it is
        // about.
        warned |= line.text.find("pipes.json") != std::string::npos &&
                  line.text.find("stay shut") != std::string::npos;
      }
      EXPECT_TRUE(warned) << c.role;
      continue;
    }
    ASSERT_TRUE(game.hero()._isSlipOn) << c.role;
    game.RunUntil([&] { return !game.hero()._isSlipOn; }, 400);
    // Pixels become units by dividing by 100 and taking off half a cell: 1216 / 100 - 0.16 = 12.0.
    // The hero starts at 216, which is 2.0, so staying put cannot pass.
    EXPECT_NEAR(game.heroPosition().x, 12.0f, 0.01f)
        << c.role << " comes out at the " << c.destination;
  }
}

// The view never shows past the map's sides, neither at the start nor after a pipe, though
// both put the camera where the hero is: the follow never scrolls back, so a camera placed
// past an edge would stay there. A 60-cell map (19.2 units) with the hero on a pipe at one
// end and the pipe's way out at the other.
TEST(Pipes, TheViewStaysInsideTheMapAtTheStartAndAfterAPipe) {
  using testing_support::ModernLevel;
  using testing_support::ObjectLayer;
  using testing_support::PointObject;
  using testing_support::RectObject;
  struct Case {
    const char* name;
    int startPixel;        // the hero and the pipe he stands on
    int destinationPixel;  // where the pipe leads
  };
  const Case cases[] = {{"left to right", 16, 1888}, {"right to left", 1888, 16}};
  // The first cell is centred on 0, so the map runs from half a cell left of it to 19.2 - 0.16 =
  // 19.04.
  constexpr float kMapLeft = -0.16f, kMapRight = 60 * 0.32f - 0.16f;
  for (const Case& c : cases) {
    HeroHarness game;
    std::string level =
        ModernLevel(60, 20,
                    {ObjectLayer("physics", {RectObject(0, 480, 1920, 64)}),
                     ObjectLayer("player", {PointObject(c.startPixel, 460)}),
                     ObjectLayer("hidden_bonus_level",
                                 {PointObject(c.startPixel, 464, {{"1", "enter"}}),
                                  PointObject(c.destinationPixel, 464, {{"1", "fall"}})})});
    game.StartLevel("modern:" + game.WriteLevel("edges.json", level).string());
    // How far the view reaches past the map's nearer side (0 when it shows only the map).
    auto overshoot = [&] {
      float x = game.hub().GameCameraTransform->position().x;
      float width = game.hub().Cam_Width;
      // Cam_Width is used as the distance from the camera's centre to one side, not as the full
      // width. With x 5 and a width of 6 the left side is at -1, which is 0.84 past the map's edge
      // at -0.16.
      return std::max({kMapLeft - (x - width), (x + width) - kMapRight, 0.0f});
    };
    // Taken before the first frame too, so a bad placement at load counts even if the follow would
    // correct it later.
    float worst = overshoot();
    for (int frame = 0; frame < 30; ++frame) {
      game.Run(1);
      worst = std::max(worst, overshoot());
    }
    EXPECT_LT(worst, 1e-3f) << c.name << ": at the start";

    game.hero().ButtonDownEnter();
    game.Run(1);
    ASSERT_TRUE(game.hero()._isSlipOn) << c.name;
    game.RunUntil([&] { return !game.hero()._isSlipOn; }, 400);
    ASSERT_NEAR(game.heroPosition().x, c.destinationPixel / 100.0f - 0.16f, 0.01f) << c.name;
    // Starts afresh instead of keeping the earlier maximum, so a failure below belongs to the
    // arrival and not to the start.
    worst = overshoot();
    for (int frame = 0; frame < 120; ++frame) {
      game.Run(1);
      worst = std::max(worst, overshoot());
    }
    EXPECT_LT(worst, 1e-3f) << c.name << ": after the pipe";
  }
}

// One round trip: the level to start and the name of the room its pipe leads to. The room has to
// equal the pipe's Map and also occur in the name of the file that is built.
struct RoomCase {
  const char* level;
  const char* room;
};

// Every bonus room of the shipped levels, travelled as a player does: down the level's pipe, out
// on the room's pipe, along the room into its side pipe, and back out of the level's out-pipe.
TEST(Pipes, EveryBonusRoomTakesTheHeroInAndBackOut) {
  // Rooms are written out because their names do not follow from the level's number: 7-2 leads to
  // levelp71, while 3-2 leads to levelp32.
  const RoomCase cases[] = {{"classic:1-1", "levelp11"}, {"classic:2-1", "levelp21"},
                            {"classic:3-2", "levelp32"}, {"classic:4-2", "levelp42"},
                            {"classic:5-1", "levelp51"}, {"classic:6-1", "levelp61"},
                            {"classic:7-2", "levelp71"}, {"classic:8-1", "levelp81"}};
  for (const RoomCase& c : cases) {
    HeroHarness game;
    game.StartLevel(c.level);
    Pipe* in = nullptr;
    for (Pipe* pipe : game.map().PipesIn) {
      // A level may have several entry pipes, so the one leading to this room is looked up by its
      // Map instead of taking the first.
      if (pipe->Map == c.room) in = pipe;
    }
    ASSERT_NE(in, nullptr) << c.level << " has no pipe into " << c.room;
    ASSERT_FALSE(game.map().PipesOut.empty()) << c.level;
    // Copied as a number now, because once the room is built PipesOut lists the room's own pipes.
    float outX = game.map().PipesOut.front()->transform().position().x;
    engine::Vec3 mouth = in->transform().position();
    game.PutHero(mouth.x, mouth.y + 0.1f);
    game.Run(20);
    game.keys.Press(Key::Down);
    game.Run(1);
    game.keys.Release(Key::Down);
    ASSERT_GT(game.RunUntil([&] { return Building(game, c.room); }, 600), 0) << c.room;
    game.Run(30);
    ASSERT_FALSE(game.map().PipesOut.empty()) << c.room;
    EXPECT_NEAR(game.heroPosition().x, game.map().PipesOut.front()->transform().position().x, 0.01f)
        << c.room << ": arrives on its out-pipe";
    EXPECT_TRUE(game.hero()._isGrounded) << c.room << ": stands on the pipe";

    game.keys.Press(Key::Right);
    // Waits for the room to be left, whatever is built next; the check against outX then shows
    // that he is back at the level's out-pipe.
    int back = game.RunUntil([&] { return !Building(game, c.room); }, 900);
    game.keys.Release(Key::Right);
    ASSERT_GT(back, 0) << c.room << ": the side pipe leads back";
    game.Run(30);
    EXPECT_NEAR(game.heroPosition().x, outX, 0.01f) << c.level << ": out of its out-pipe";
    EXPECT_TRUE(game.hero().IsPlaying) << c.level;
  }
}

}  // namespace
