// The shell walker: stomps alternate curl and kick; a kicked shell spins, slides at the
// spinning speed, knocks other monsters off and turns at walls.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"
#include "monsters/Monster2.h"
#include "tests/monsters/MonsterTestScene.h"

using namespace monsters_test;

namespace {

// Asleep, out of the hero's activation zone while he stands at his start.
constexpr int kShellColumn = 26;

// Works on Monster2 itself rather than MonsterBase, so that the tests can read the shell's own
// state: `_stand` when curled, `_isRotate` when kicked, and the spinning `Child`.
class Shell : public MonsterTestScene {
 protected:
  void SetUp() override { Load("walk"); }
  Monster2& SettledShell(int column = kShellColumn) {
    auto& shell = SpawnMonster<Monster2>("Monster2", Cell(column, kStandRow));
    Step(0.5f);
    return shell;
  }
};

// Follows one shell through curl, kick and curl again. Each stomp acts on the state left by the
// one before, so the order of the blocks matters.
TEST_F(Shell, StompsCurlKickAndCurlAgainWithoutScore) {
  Monster2& shell = SettledShell();
  int score = hub().Score;

  shell.KillMonsterMode1();
  EXPECT_TRUE(shell._stand);
  EXPECT_FALSE(shell.CanAttack) << "a curled shell is harmless from the side";
  EXPECT_EQ(shell.MonsterAnimator->currentClip(), "Curle");
  float x = shell.transform().position().x;
  Step(0.5f);
  EXPECT_FLOAT_EQ(shell.transform().position().x, x) << "curled, it stands still";

  shell.KillMonsterMode1();
  EXPECT_TRUE(shell._isRotate);
  EXPECT_FALSE(shell._stand);
  EXPECT_TRUE(shell.CanAttack) << "a spinning shell hurts";
  Step(0.5f);
  EXPECT_TRUE(shell.IsActive) << "a kicked shell slides though the zone never reached it";
  EXPECT_FLOAT_EQ(shell.Speed, GameConfig::Monster2SpeedRotate());
  // The hero is still at his start, left of the shell, so the kick sends it right.
  EXPECT_GT(shell.transform().position().x, x + 1.0f) << "away from the hero on its left";

  shell.KillMonsterMode1();
  EXPECT_TRUE(shell._stand);
  EXPECT_FALSE(shell.CanAttack);
  // Taken again because the kick has moved the shell since the first reading.
  x = shell.transform().position().x;
  Step(0.5f);
  EXPECT_FLOAT_EQ(shell.transform().position().x, x);

  EXPECT_TRUE(shell.IsLive);
  EXPECT_EQ(hub().Score, score);
  EXPECT_TRUE(ScoreTexts().empty());
}

// `heroOffset` is the hero's x minus the shell's: -3 puts him on the left and the shell goes
// right. At 0 neither side is favoured, and the shell goes left.
TEST_F(Shell, AKickSendsTheShellAwayFromTheHero) {
  struct Case {
    const char* where;
    float heroOffset;
    bool movesLeft;
  };
  const Case cases[] = {
      {"hero on the left", -3, false}, {"hero on the right", 3, true}, {"hero level", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SetUp();
    Monster2& shell = SettledShell();
    engine::Vec3 at = shell.transform().position();
    PlaceHero({at.x + c.heroOffset, at.y + 2});
    // The first stomp curls and the second kicks. No frame runs after the hero is placed, so he
    // has not fallen or moved when the direction is chosen.
    shell.KillMonsterMode1();
    shell.KillMonsterMode1();
    EXPECT_EQ(shell.IsMoveLeft, c.movesLeft);
  }
}

TEST_F(Shell, ASpinningShellTurnsAt500DegreesPerSecond) {
  Monster2& shell = SettledShell();
  shell.KillMonsterMode1();
  shell.KillMonsterMode1();
  Frames(3);
  ASSERT_TRUE(shell.IsFacingRight) << "it slides right, away from the hero";
  float before = shell.Child->localEulerAngles().z;
  // At 60 frames a second this is half a second, so the expected turn is 500 * 0.5 = 250 degrees,
  // negative for clockwise.
  Frames(30);
  // Clockwise while it faces right.
  EXPECT_NEAR(shell.Child->localEulerAngles().z - before, -500.0f * 30 * kFrame, 0.01f);
}

TEST_F(Shell, ASpinningShellKnocksOffWalkersAndTurnsAtWalls) {
  // The hero on the right kicks the shell left, towards a walker and the solid block beyond.
  Monster2& shell = SettledShell(25);
  auto& walker = SpawnMonster<MonsterBase>("Monster1", Cell(22, kStandRow));
  Step(0.5f);
  // Three columns right of the shell at 25, so the kick sends it left to the walker at 22 and then
  // the block at 20.
  PlaceHero({Cell(28, kStandRow).x, kGroundTop + 0.1f});
  int score = hub().Score;
  shell.KillMonsterMode1();
  shell.KillMonsterMode1();
  ASSERT_TRUE(shell.IsMoveLeft);
  Step(1.5f);
  EXPECT_FALSE(walker.IsLive) << "knocked off by the shell";
  EXPECT_EQ(hub().Score - score, 30) << "the walker pays its own 30";
  EXPECT_EQ(ScoreTexts(), std::vector<std::string>{"30"});
  EXPECT_TRUE(shell.IsLive);
  EXPECT_TRUE(shell._isRotate) << "and keeps going";
  Step(1.0f);
  EXPECT_FALSE(shell.IsMoveLeft) << "turned at the block";
}

// No stomp leaves the shell walking, one leaves it curled and two leave it spinning. The score is
// read after the stomps, so the 30 points come from the knock-off alone.
TEST_F(Shell, TheKnockOffEndsItInEveryState) {
  for (int stomps : {0, 1, 2}) {
    SCOPED_TRACE(std::to_string(stomps) + " stomps first");
    SetUp();
    Monster2& shell = SettledShell();
    for (int i = 0; i < stomps; ++i) shell.KillMonsterMode1();
    int score = hub().Score;
    shell.KillMonsterMode2();
    EXPECT_FALSE(shell.IsLive);
    EXPECT_FALSE(shell._collider->enabled());
    EXPECT_EQ(hub().Score - score, 30);
  }
}

TEST_F(Shell, ASecondWakeDoesNotRestartTheWalk) {
  Monster2& shell = SettledShell();
  Wake(shell.transform().position().xy());
  shell.KillMonsterMode1();
  // This is a new zone object, so it makes a fresh contact with the shell. The clip must stay
  // "Curle" and not go back to walking.
  Wake(shell.transform().position().xy());
  EXPECT_EQ(shell.MonsterAnimator->currentClip(), "Curle");
}

TEST_F(Shell, AReusedShellWalksAgainUpright) {
  Monster2& shell = SettledShell();
  shell.KillMonsterMode1();
  shell.KillMonsterMode1();
  Step(0.5f);
  // Makes sure that the spin has really turned the child, otherwise the zero angle checked after
  // reuse would prove nothing.
  ASSERT_NE(shell.Child->localEulerAngles().z, 0.0f);
  pool().Recycle(shell.gameObject());
  auto& again = SpawnMonster<Monster2>("Monster2", Cell(kShellColumn, kStandRow));
  ASSERT_EQ(&again, &shell);
  EXPECT_FALSE(again._isRotate);
  EXPECT_FALSE(again._stand);
  EXPECT_EQ(again.Child->localEulerAngles().z, 0.0f);
  EXPECT_TRUE(again._render->flipX);
  // The kick had raised the speed to the spinning one, so the walking speed must be restored on
  // reuse.
  EXPECT_FLOAT_EQ(again.Speed, GameConfig::Monster2Speed());
}

}  // namespace
