// What each placed monster kind does when stomped, knocked off, touched from the side, and when
// it walks into a wall, a hidden block or a walker stop; and how a pooled monster comes back.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"
#include "game/GameLayers.h"
#include "monsters/Monster2.h"
#include "monsters/Monster4.h"
#include "tests/monsters/MonsterTestScene.h"

using namespace monsters_test;

namespace {

// Asleep, out of the hero's activation zone (which ends about 12 units right of his start).
constexpr int kQuietColumn = 26;

/// The monster the hero's checks reach: the one behind the first "Monster"-tagged collider.
MonsterBase& Target(engine::GameObject& object) {
  // Looks down from the spawned object to a tagged collider, then up from that collider to the
  // nearest MonsterBase. The result can therefore belong to a child of `object`, and need not be
  // the component on its root.
  std::vector<engine::Collider*> colliders;
  object.GetComponentsInChildren(colliders);
  for (engine::Collider* collider : colliders) {
    if (!collider->gameObject().CompareTag("Monster")) continue;
    if (auto* monster = collider->gameObject().GetComponentInParent<MonsterBase>()) return *monster;
  }
  // ADD_FAILURE records the failure without leaving the function, so a reference still has to be
  // returned here.
  ADD_FAILURE() << object.name() << " has no monster collider";
  return *object.GetComponent<MonsterBase>();
}

// Each test starts in the level "walk". The table tests call SetUp again for every row, so no row
// sees the monsters, score texts or hero flags of the row before.
class MonsterKinds : public MonsterTestScene {
 protected:
  void SetUp() override { Load("walk"); }
  /// A monster of `kind` standing (or floating) asleep at `column`.
  engine::GameObject& Settled(const std::string& kind, int column = kQuietColumn) {
    engine::GameObject& object = Spawn(kind, Cell(column, kStandRow));
    // Half a second lets a walker drop onto the ground before the test acts on it. This matters
    // for stomps: Monster1 is squashed on the ground but knocked off in mid-air, as
    // StompInMidAirKnocksOff shows.
    Step(0.5f);
    return object;
  }
};

// One row of the two kill tables. `points` is the change in score and `texts` the floating scores
// left under the map root. `sideHurts` is compared with CanAttack, and `goneAfterOneSecond` tells
// whether the spawned root is inactive 1.1 s after the blow. `flung` means thrown upwards by the
// blow.
struct KillCase {
  const char* kind;
  bool alive;
  int points;
  std::vector<std::string> texts;
  bool sideHurts;
  bool goneAfterOneSecond;
  bool flung;
};

TEST_F(MonsterKinds, StompOnGroundTable) {
  const KillCase cases[] = {
      // Squashed, then removed.
      {"Monster1", false, 30, {"30"}, true, true, false},
      {"Monster7", false, 30, {"30"}, true, true, false},
      // Curled: harmless from the side, no score.
      {"Monster2", true, 0, {}, false, false, false},
      // The frog is unharmed (the protected hero is too).
      {"Monster3", true, 0, {}, true, false, false},
      // Never squashed: knocked off instead.
      {"Monster5", false, 30, {"30"}, true, false, true},
      {"Monster6", false, 30, {"30"}, true, false, true},
      // The plant's hit-box cannot be stomped.
      {"Monster4", false, 0, {}, true, false, false},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    engine::GameObject& object = Settled(c.kind);
    // The blow goes to the monster behind the tagged collider, as the hero's would. For the plant
    // this is the way to its hit-box.
    MonsterBase& monster = Target(object);
    // Points are compared as a difference from here, so the rows don't depend on the score the
    // level starts with.
    int score = hub().Score;
    monster.KillMonsterMode1();
    EXPECT_EQ(monster.IsLive, c.alive);
    EXPECT_EQ(hub().Score - score, c.points);
    EXPECT_EQ(ScoreTexts(), c.texts);
    EXPECT_EQ(monster.CanAttack, c.sideHurts);
    if (monster.RigidMonster) {
      // A fling starts at 4 units a second upwards and a settled body is close to 0, so a limit of
      // 1 tells them apart without depending on the exact speed.
      EXPECT_EQ(monster.RigidMonster->velocity().y > 1, c.flung);
    }
    // Just over the one second after which a squashed monster is removed, so frame rounding cannot
    // leave the removal still pending.
    Step(1.1f);
    EXPECT_EQ(!object.activeInHierarchy(), c.goneAfterOneSecond);
  }
}

TEST_F(MonsterKinds, KnockOffTable) {
  const KillCase cases[] = {
      {"Monster1", false, 30, {"30"}, true, false, true},
      {"Monster2", false, 30, {"30"}, true, false, true},
      {"Monster3", false, 30, {"30"}, true, false, true},
      {"Monster5", false, 30, {"30"}, true, false, true},
      {"Monster6", false, 30, {"30"}, true, false, true},
      {"Monster7", false, 30, {"30"}, true, false, true},
      // Through its hit-box the whole plant goes at once, without score.
      {"Monster4", false, 0, {}, true, true, false},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    engine::GameObject& object = Settled(c.kind);
    MonsterBase& monster = Target(object);
    int score = hub().Score;
    monster.KillMonsterMode2();
    EXPECT_EQ(hub().Score - score, c.points);
    EXPECT_EQ(ScoreTexts(), c.texts);
    // `flung` also picks the set of checks: a flung monster is still there and moving, while the
    // other branch expects the object to be gone already, before any frame has run.
    if (c.flung) {
      EXPECT_FALSE(monster.IsLive);
      EXPECT_FALSE(monster._collider->enabled()) << "falls through everything";
      // It faced left, so it flies to the right.
      EXPECT_EQ(monster.RigidMonster->velocity(), (engine::Vec2{2, 4}));
      EXPECT_TRUE(Playing(SoundController::Instance->MonsterDie2));
    } else {
      EXPECT_FALSE(object.activeInHierarchy());
      EXPECT_EQ(map().GameMapTransform->Find(map().PlayerBulletKillMonsterEffect) != nullptr, true)
          << "the kill puff";
    }
    Step(1.1f);
    EXPECT_EQ(!object.activeInHierarchy(), c.goneAfterOneSecond) << "flung ones stay until reset";
  }
}

TEST_F(MonsterKinds, SquashedWalkersShowItAndGoAfterOneSecond) {
  engine::GameObject& worm = Settled("Monster1");
  auto& monster = *worm.GetComponent<MonsterBase>();
  monster.KillMonsterMode1();
  EXPECT_FLOAT_EQ(worm.transform().localScale().y, 0.3f);
  EXPECT_EQ(monster.MonsterAnimator->currentClip(), "Die");
  EXPECT_TRUE(Playing(SoundController::Instance->MonsterDie1));
  EXPECT_FALSE(monster._collider->enabled());
  // The collider is off by now, so a body still under gravity would sink through the ground.
  // Comparing the height 0.9 s later proves that the squashed monster is held.
  engine::Vec3 squashedAt = worm.transform().position();
  Step(0.9f);
  EXPECT_TRUE(worm.activeInHierarchy());
  EXPECT_NEAR(worm.transform().position().y, squashedAt.y, 1e-3f) << "held in place, no gravity";
  // Together with the 0.9 s above this makes 1.1 s, so the two checks close in on the one-second
  // removal from both sides.
  Step(0.2f);
  EXPECT_FALSE(worm.activeInHierarchy());
}

TEST_F(MonsterKinds, StompInMidAirKnocksOff) {
  // Row 4 is seven rows above the standing row, and the stomp follows before any frame runs, so
  // the worm is certainly still in the air.
  engine::GameObject& worm = Spawn("Monster1", Cell(kQuietColumn, 4));
  auto& monster = *worm.GetComponent<MonsterBase>();
  int score = hub().Score;
  monster.KillMonsterMode1();
  EXPECT_EQ(hub().Score - score, 30);
  EXPECT_EQ(monster.RigidMonster->velocity(), (engine::Vec2{2, 4}));
  EXPECT_TRUE(Playing(SoundController::Instance->MonsterDie2));
  // Longer than the one second a squashed worm has left, so a removal started by mistake would
  // show.
  Step(1.5f);
  EXPECT_TRUE(worm.activeInHierarchy()) << "not removed like a squashed one";
}

// The horizontal speed is opposite to the facing: facing left gives +2 and a clockwise spin,
// facing right gives -2 and a counter-clockwise one.
TEST_F(MonsterKinds, KnockOffFlingsAwayFromTheFacingWithSpin) {
  struct Case {
    bool facesLeft;
    engine::Vec2 velocity;
    bool clockwise;
  };
  const Case cases[] = {{true, {2, 4}, true}, {false, {-2, 4}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facesLeft ? "facing left" : "facing right");
    SetUp();
    auto& monster = *Settled("Monster1").GetComponent<MonsterBase>();
    // Facing is set on the sprite itself, since a fresh monster faces left and the second row
    // needs the other side.
    monster._render->flipX = c.facesLeft;
    monster.KillMonsterMode2();
    EXPECT_EQ(monster.RigidMonster->velocity(), c.velocity);
    // Two frames hold at least one physics step, so after three the spin has reached the body.
    Frames(3);
    EXPECT_EQ(monster.RigidMonster->angularVelocity() < 0, c.clockwise);
    // Needed for the right-facing row: with no spin at all, `0 < 0` is false and would match
    // `clockwise == false` above.
    EXPECT_NE(monster.RigidMonster->angularVelocity(), 0.0f);
  }
}

// Both kinds of blow are repeated on the dead monster. Three blows must still give 30 points and
// one floating text, not 90 and three.
TEST_F(MonsterKinds, ADeadMonsterNeverPaysTwice) {
  auto& monster = *Settled("Monster1").GetComponent<MonsterBase>();
  int score = hub().Score;
  monster.KillMonsterMode2();
  monster.KillMonsterMode2();
  monster.KillMonsterMode1();
  EXPECT_EQ(hub().Score - score, 30);
  EXPECT_EQ(ScoreTexts(), std::vector<std::string>{"30"});
}

TEST_F(MonsterKinds, RemovalIsCancelledWhenRecycledEarly) {
  engine::GameObject& worm = Settled("Monster1");
  worm.GetComponent<MonsterBase>()->KillMonsterMode1();
  Step(0.5f);
  pool().Recycle(worm);
  engine::GameObject& again = Spawn("Monster1", Cell(kQuietColumn, kStandRow));
  // An ASSERT, because the rest proves something only if the new monster is the same object for
  // which the old removal was scheduled.
  ASSERT_EQ(&again, &worm) << "the pool hands the same object out again";
  // The stomp was 0.5 s before recycling, so its removal would fall due 0.5 s into this wait.
  // After the full second it would have struck.
  Step(1.0f);
  EXPECT_TRUE(again.activeInHierarchy()) << "the old removal must not take the new monster";
}

TEST_F(MonsterKinds, ZonesWakeAndRemove) {
  auto& asleep = *Settled("Monster1").GetComponent<MonsterBase>();
  EXPECT_FALSE(asleep.IsActive);
  EXPECT_FALSE(asleep.MonsterAnimator->enabled()) << "unanimated until woken";
  engine::Vec3 before = asleep.transform().position();
  Step(0.5f);
  EXPECT_FLOAT_EQ(asleep.transform().position().x, before.x) << "asleep: no walking";
  Wake(before.xy());
  EXPECT_TRUE(asleep.IsActive);
  EXPECT_TRUE(asleep.MonsterAnimator->enabled());
  EXPECT_EQ(asleep.MonsterAnimator->currentClip(), "Move");

  // No animator: it still wakes.
  auto& plain = *Settled("Monster3", kQuietColumn + 6).GetComponent<MonsterBase>();
  plain.MonsterAnimator = nullptr;
  Wake(plain.transform().position().xy());
  EXPECT_TRUE(plain.IsActive);

  int score = hub().Score;
  // The position is read again instead of reusing `before`: the worm is awake and has walked on
  // while the second monster settled.
  Zone("Bottom", asleep.transform().position().xy(), {1, 1});
  // The zone takes effect through a trigger contact, which needs a physics step.
  PhysicsStep();
  EXPECT_FALSE(asleep.gameObject().activeInHierarchy());
  EXPECT_EQ(hub().Score, score) << "the death zone pays nothing";
}

// `obstacle` only labels the row in failure messages. What the walker meets is decided by
// `startColumn`, as the obstacle stands two columns to its left.
struct WallCase {
  const char* kind;
  const char* obstacle;
  int startColumn;
  bool turns;
};

TEST_F(MonsterKinds, WallsHiddenBlocksAndStopsTable) {
  // The fixture: a solid block two tiles high at column 20, a hidden block at 14, a walker
  // stop at 30. Each walker starts two cells to the right, walking left.
  const WallCase cases[] = {
      {"Monster1", "solid block", 22, true},
      {"Monster1", "hidden block", 16, false},
      {"Monster1", "walker stop", 32, true},
      {"Monster2", "solid block", 22, true},
      {"Monster2", "hidden block", 16, false},
      {"Monster2", "walker stop", 32, true},
      {"Monster3", "solid block", 22, true},
      {"Monster3", "hidden block", 16, false},
      {"Monster3", "walker stop", 32, true},
      {"Monster7", "solid block", 22, true},
      {"Monster7", "hidden block", 16, false},
      {"Monster7", "walker stop", 32, true},
      // The hopper's wall ray sees every collider on the ground layers, triggers too.
      {"Monster5", "solid block", 22, true},
      {"Monster5", "hidden block", 16, true},
      {"Monster5", "walker stop", 32, true},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at the " + c.obstacle);
    SetUp();
    engine::GameObject& object = Settled(c.kind, c.startColumn);
    Wake(object.transform().position().xy());
    // The obstacle's right face: its centre plus half a tile. A walker starting at column 22 gets
    // the right face of the block at column 20.
    float obstacleRight = Cell(c.startColumn - 2, kStandRow).x + kTile / 2;
    float leftmost = object.transform().position().x;
    float backFromLeftmost = 0;
    for (int frame = 0; frame < 240; ++frame) {
      Frames(1);
      float x = object.transform().position().x;
      leftmost = std::min(leftmost, x);
      // The furthest the walker has come back to the right from its leftmost point so far. Each
      // new leftmost point gives a difference of 0, so a walker that keeps going left ends with 0,
      // while one that turns at 10 and reaches 10.5 ends with 0.5.
      backFromLeftmost = std::max(backFromLeftmost, x - leftmost);
    }
    auto& monster = *object.GetComponent<MonsterBase>();
    if (c.turns) {
      // A hopper may come down a little over a low stop before its probe finds it.
      EXPECT_GT(leftmost, obstacleRight - kTile / 2) << "never gets past it";
      EXPECT_GT(backFromLeftmost, 0.3f) << "walks back";
    } else {
      // One tile left of the right face is the obstacle's left face. Going a further Radius beyond
      // it means that the whole body has come out on the far side.
      EXPECT_LT(leftmost, obstacleRight - kTile - monster.Radius) << "walks through";
    }
  }
}

TEST_F(MonsterKinds, AWallTurnsTheWalkerInThatFrameWithoutMoving) {
  // Just right of the solid block, facing it.
  auto& monster = *Settled("Monster1", 22).GetComponent<MonsterBase>();
  float blockRight = Cell(20, kStandRow).x + kTile / 2;
  // The body's left edge lies 0.005 inside the block's face, so the wall is found on the very
  // first frame. The small lift keeps it just clear of the ground.
  monster.transform().SetPosition({blockRight + monster.Radius - 0.005f, kGroundTop + 0.02f, 0});
  // Set directly instead of through Wake, which runs two frames itself and would use up the frame
  // under test.
  monster.IsActive = true;
  float x = monster.transform().position().x;
  Frames(1);
  EXPECT_FALSE(monster.IsMoveLeft);
  EXPECT_FLOAT_EQ(monster.transform().position().x, x);
  Frames(1);
  EXPECT_GT(monster.transform().position().x, x) << "and walks away the next frame";
}

TEST_F(MonsterKinds, AWalkerBetweenTwoWallsNeverMoves) {
  // Two walls just wider apart than its body: both probe points lie inside them.
  auto& monster = *Settled("Monster1").GetComponent<MonsterBase>();
  float x = monster.transform().position().x;
  // Each wall is 1 wide and centred at `halfGap + 0.5`, so its inner face is `halfGap` from the
  // walker's middle, 0.005 inside its body on both sides.
  float halfGap = monster.Radius - 0.005f;
  for (float side : {-1.0f, 1.0f}) {
    // Walker stops: they turn walkers and push nothing.
    engine::GameObject& wall = scene().CreateObject("Wall");
    wall.SetLayer(GameLayers::kGround);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetSize({1, 1});
    box.SetTrigger(true);
    wall.transform().SetPosition({x + side * (halfGap + 0.5f), kGroundTop + 0.5f, 0});
  }
  monster.IsActive = true;
  // A frame that finds a wall turns the walker without moving it, so the next frame finds the
  // opposite wall. The direction must flip on each of the 30 frames while x stays the same.
  for (int frame = 0; frame < 30; ++frame) {
    bool left = monster.IsMoveLeft;
    Frames(1);
    EXPECT_NE(monster.IsMoveLeft, left);
  }
  EXPECT_FLOAT_EQ(monster.transform().position().x, x);
}

TEST_F(MonsterKinds, AWokenWalkerFacesItsWay) {
  auto& monster = *Settled("Monster1", 22).GetComponent<MonsterBase>();
  EXPECT_TRUE(monster._render->flipX) << "faces left when spawned";
  Wake(monster.transform().position().xy());
  Step(1.0f);
  EXPECT_FALSE(monster.IsMoveLeft) << "turned at the block";
  EXPECT_TRUE(monster.IsFacingRight);
  EXPECT_FALSE(monster._render->flipX);
}

// The gravity scale and local scale expected after reuse. They differ by kind: Monster7 is
// mirrored with x = -1, so resetting every kind to the same values would fail.
struct ReuseCase {
  const char* kind;
  float gravity;
  engine::Vec3 scale;
};

TEST_F(MonsterKinds, APooledMonsterIsFullyResetOnReuse) {
  const ReuseCase cases[] = {
      {"Monster1", 2, {1, 1, 0}},    {"Monster2", 2, {1, 1, 0}}, {"Monster3", 2, {1, 1, 0}},
      {"Monster5", 2, {1, 1, 0}},    {"Monster6", 0, {1, 1, 0}}, {"Monster7", 1, {-1, 1, 0}},
      {"Monster8", 0.5f, {1, 1, 0}},
  };
  for (const ReuseCase& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    engine::GameObject& object = Settled(c.kind);
    auto& monster = *object.GetComponent<MonsterBase>();
    Wake(object.transform().position().xy());
    // Turned right on purpose. A kind that had not turned yet would still face left, and the flipX
    // check below would pass without any reset.
    monster._render->flipX = false;
    // Knocked off (spinning), then stomped: flattened, curled or upside down as the kind goes.
    monster.KillMonsterMode2();
    monster.KillMonsterMode1();
    // Shorter than the one-second removal, so the monster goes back to the pool in the middle of
    // its death.
    Step(0.3f);
    // Trigger bodies (flyers, fish) have no inertia to spin with: turn those by hand.
    if (object.transform().localEulerAngles().z == 0) {
      object.transform().SetLocalEulerAngles({0, 0, 45});
    }
    pool().Recycle(object);

    // No frame runs between this spawn and the checks, so they see the state set by spawning,
    // before gravity or walking can alter it.
    engine::GameObject& again = Spawn(c.kind, Cell(kQuietColumn + 4, 3));
    ASSERT_EQ(&again, &object);
    EXPECT_TRUE(monster.IsLive);
    EXPECT_FALSE(monster.IsActive);
    EXPECT_TRUE(monster.IsMoveLeft);
    EXPECT_FALSE(monster.IsFacingRight);
    EXPECT_TRUE(monster.CanAttack);
    EXPECT_TRUE(monster._render->flipX) << "faces left";
    EXPECT_FALSE(monster._render->flipY);
    EXPECT_TRUE(monster._collider->enabled());
    EXPECT_EQ(again.transform().localEulerAngles().z, 0.0f);
    EXPECT_EQ(again.transform().localScale(), c.scale);
    // The knock-off let the body spin, so the rotation lock has to be back or the reused walker
    // could tip over.
    EXPECT_TRUE(monster.RigidMonster->freezeRotation());
    EXPECT_FLOAT_EQ(monster.RigidMonster->gravityScale(), c.gravity);
    EXPECT_EQ(monster.RigidMonster->velocity(), (engine::Vec2{}));
  }
}

}  // namespace

namespace {

TEST_F(MonsterKinds, StompingTheFrogHurtsAnUnprotectedHero) {
  struct Case {
    const char* hero;
    bool protectedHero;
    bool starPowered;
    bool hurt;
  };
  const Case cases[] = {{"unprotected", false, false, true},
                        {"protected", true, false, false},
                        {"star-powered", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    SetUp();
    auto& frog = *Settled("Monster3").GetComponent<MonsterBase>();
    // Has to follow SetUp, because Load sets IsProteced to true each time.
    hero().IsProteced = c.protectedHero;
    hero().IsImmortal = c.starPowered;
    int score = hub().Score;
    frog.KillMonsterMode1();
    EXPECT_EQ(!hero().IsPlaying, c.hurt) << "a small hero dies of it";
    EXPECT_TRUE(frog.IsLive);
    EXPECT_EQ(hub().Score, score);
  }
}

TEST_F(MonsterKinds, TheFrogKeepsWalkingAfterAStomp) {
  auto& frog = *Settled("Monster3").GetComponent<MonsterBase>();
  Wake(frog.transform().position().xy());
  frog.KillMonsterMode1();
  float x = frog.transform().position().x;
  Step(0.5f);
  EXPECT_LT(frog.transform().position().x, x - 0.3f);
}

TEST_F(MonsterKinds, TheHoppingWalkerHopsWheneverItLands) {
  auto& hopper = *Settled("Monster7").GetComponent<MonsterBase>();
  Wake(hopper.transform().position().xy());
  int takeOffs = 0;
  bool airborne = false;
  float leftmost = hopper.transform().position().x;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    Frames(1);
    bool up = hopper.transform().position().y > kGroundTop + 0.1f;
    // Counts only the change from ground to air, so a hop lasting many frames counts once. At
    // about 0.8 s a hop, four seconds give some five take-offs, and the test asks for four.
    if (up && !airborne) ++takeOffs;
    airborne = up;
    leftmost = std::min(leftmost, hopper.transform().position().x);
  }
  EXPECT_GE(takeOffs, 4) << "about one hop in 0.8 s";
  EXPECT_LT(leftmost, Cell(kQuietColumn, 0).x - 2) << "while walking";
}

TEST_F(MonsterKinds, WalkersReadTheirTunableSpeedOnTheirFirstFrame) {
  // Set before the monsters spawn, since they take the value on their first frame. Settled then
  // runs frames without waking them, so the speed is read even while asleep.
  GameConfig::Monster3Speed(1.6f);
  GameConfig::Monster7Speed(0.4f);
  for (const char* kind : {"Monster3", "Monster7"}) {
    SCOPED_TRACE(kind);
    auto& monster = *Settled(kind).GetComponent<MonsterBase>();
    EXPECT_FLOAT_EQ(monster.Speed, std::string(kind) == "Monster3" ? 1.6f : 0.4f);
  }
  auto& worm = *Settled("Monster1").GetComponent<MonsterBase>();
  EXPECT_FLOAT_EQ(worm.Speed, 1.0f) << "the plain walker keeps its template's speed";
}

}  // namespace

namespace {

TEST_F(MonsterKinds, WalkersPassThroughOneAnother) {
  // One turned at the block and walks right, the other still walks left: they meet.
  auto& right = *Settled("Monster1", 22).GetComponent<MonsterBase>();
  auto& left = *Settled("Monster1", 25).GetComponent<MonsterBase>();
  // One zone wide enough for both wakes them together, which keeps them three columns apart until
  // the first turns at the block.
  Wake(Cell(23, kStandRow), {10, 4});
  float rightmost = right.transform().position().x, leftmost = left.transform().position().x;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    Frames(1);
    rightmost = std::max(rightmost, right.transform().position().x);
    leftmost = std::min(leftmost, left.transform().position().x);
  }
  // Each must get past the other's starting column. Had they blocked or turned one another where
  // they met, neither check could be met.
  EXPECT_GT(rightmost, Cell(25, kStandRow).x) << "past where the other started";
  EXPECT_LT(leftmost, Cell(22, kStandRow).x);
}

}  // namespace
