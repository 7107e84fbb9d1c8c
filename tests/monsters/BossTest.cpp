// The classic boss: its hop, its freeze 10 units from the hero, facing, attacks and shots,
// and two knock-off hits for 3000 points. The Modern skeletons: five stomps at least a second
// apart, "Die", and the level completed 3 s later.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/Boss1.h"
#include "monsters/BossBullet1.h"
#include "monsters/BossBullet2.h"
#include "monsters/BossScripts.h"
#include "tests/monsters/MonsterTestScene.h"
#include "ui/GamePage.h"

using namespace monsters_test;

namespace {

// Drives the boss the level itself builds, not one spawned by a test. Distances are measured from
// `start`, which SetUp records before any test moves the hero.
class ClassicBoss : public MonsterTestScene {
 protected:
  void SetUp() override {
    Load("boss");
    boss = BossScripts::Instance;
    start = boss->transform().position();
  }
  /// Holds the hero `across` units left of the boss's start for `seconds`.
  void HeroAt(float across, float seconds = 0) {
    // Runs even when `seconds` is 0, so HeroAt(6) only moves the hero and no time passes. A
    // negative `across` puts him on the right: -3 gives start.x + 3.
    PlaceHero({start.x - across, kGroundTop + 0.02f});
    // Rounded because a quotient just under a whole number would lose a frame in the cast. The
    // hero is put back before each frame, so neither gravity nor contact carries him out of the
    // distance under test.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
      PlaceHero({start.x - across, kGroundTop + 0.02f});
      Frames(1);
    }
  }
  // Counts the shots still in play, so it falls again as they go away; a difference between two
  // calls equals the shots fired only if none ended in between.
  size_t Shots(const char* kind) { return pool().spawnedCount(kind); }

  BossScripts* boss = nullptr;
  engine::Vec3 start{};
};

TEST_F(ClassicBoss, IsPlacedOnItsCellAndWaitsForTheHero) {
  ASSERT_TRUE(boss->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(start.x, Cell(20, kStandRow).x);
  EXPECT_EQ(boss->Mau, 2);
  // Four seconds is longer than the 3 s between attacks, so a boss that was not frozen would have
  // fired by then.
  HeroAt(10.5f, 4);
  EXPECT_EQ(boss->transform().position(), start) << "frozen 10 units or more away";
  EXPECT_EQ(Shots("BossBullet1") + Shots("BossBullet2"), 0u) << "and it does not shoot";
}

TEST_F(ClassicBoss, HopsFourAndAHalfUnitsInOneAndAHalfSeconds) {
  HeroAt(6);
  float highest = start.y;
  int apexFrame = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    HeroAt(6, kFrame);
    float y = boss->transform().position().y;
    // The strict comparison keeps the first frame at the greatest height, so hanging level at the
    // top does not push the apex later.
    if (y > highest) {
      highest = y;
      apexFrame = frame;
    }
  }
  EXPECT_NEAR(highest - start.y, 4.5f, 0.1f);
  // The clock runs down in whole frames, and the apex frame counts from the hero's arrival.
  EXPECT_NEAR(apexFrame * kFrame, 1.5f, 3 * kFrame);
  // Down again, it hops the frame it meets the ground.
  float lowest = highest;
  int landing = 0;
  // Frames count from 1, so 0 can mean "not landed yet" and ends the loop at the first rise. The
  // search carries on from wherever the loop above left the boss in its fall.
  for (int frame = 1; frame <= 150 && !landing; ++frame) {
    float before = boss->transform().position().y;
    HeroAt(6, kFrame);
    float y = boss->transform().position().y;
    lowest = std::min(lowest, y);
    if (y > before) landing = frame;
  }
  EXPECT_GT(landing, 0) << "it rose again";
  EXPECT_NEAR(lowest, kGroundTop, 0.2f) << "from the ground";
}

TEST_F(ClassicBoss, FreezesCompletelyFromTenUnitsAway) {
  HeroAt(6, 0.8f);
  engine::Vec3 midHop = boss->transform().position();
  // It must be well off the ground, or standing still could not be told from hanging in the air.
  ASSERT_GT(midHop.y, start.y + 1);
  // The hero walks off to just beyond 10 units (straight-line distance): the boss hangs there.
  float height = midHop.y - hero().transform().position().y;
  // Turns a straight-line distance into an offset for HeroAt. The root is the level side of the
  // triangle, and start.x - midHop.x corrects for any sideways drift, as HeroAt measures from the
  // start. With a height of 3, a distance of 10.05 gives a level side of about 9.59.
  auto across = [&](float distance) {
    return start.x - midHop.x + std::sqrt(distance * distance - height * height);
  };
  HeroAt(across(10.05f));
  // Shots fired during the hop may still be counted, so the check is against this number and not
  // zero. No frame has run since the hero moved away.
  size_t shots = Shots("BossBullet1") + Shots("BossBullet2");
  HeroAt(across(10.05f), 4);
  EXPECT_EQ(boss->transform().position(), midHop);
  EXPECT_EQ(Shots("BossBullet1") + Shots("BossBullet2"), shots) << "no shots either";
  HeroAt(across(9.95f), 0.1f);
  EXPECT_NE(boss->transform().position(), midHop) << "and moves on once he is back within 10";
}

TEST_F(ClassicBoss, FacesTheHeroAndShootsTheWayItFaces) {
  HeroAt(5, 0.1f);
  EXPECT_TRUE(boss->Render->flipX) << "faces left, towards him";
  boss->Attack1();
  // A new shot is the last child of the map, so it has to be fetched straight after the attack,
  // before anything else is spawned.
  auto* left = map().GameMapTransform->children().back()->gameObject().GetComponent<BossBullet1>();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Direct, (engine::Vec3{-1, 0, 0}));
  EXPECT_NEAR(left->transform().position().y, boss->transform().position().y + 0.5f, 1e-4f);
  engine::Vec3 from = left->transform().position();
  Step(0.5f);
  EXPECT_NEAR(left->transform().position().x, from.x - left->Speed * 0.5f, 0.05f);

  HeroAt(-3, 0.1f);
  EXPECT_FALSE(boss->Render->flipX) << "turned as soon as he passed its x";
  boss->Attack1();
  auto* right = map().GameMapTransform->children().back()->gameObject().GetComponent<BossBullet1>();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->Direct, (engine::Vec3{1, 0, 0}));
  boss->InitBullet2();
  auto* bomb = map().GameMapTransform->children().back()->gameObject().GetComponent<BossBullet2>();
  ASSERT_NE(bomb, nullptr);
  // The throw is random within these half-open ranges. Its x speed is positive here because the
  // boss has just turned right.
  engine::Vec2 throwSpeed = bomb->Rigid->velocity();
  EXPECT_TRUE(throwSpeed.x >= 1 && throwSpeed.x < 3) << throwSpeed.x;
  EXPECT_TRUE(throwSpeed.y >= 3 && throwSpeed.y < 4) << throwSpeed.y;
}

TEST_F(ClassicBoss, AttacksEveryThreeSecondsWithOneShotOrThreeBombs) {
  boss->gameObject().SetActive(false);
  HeroAt(5);
  // Starting the boss over makes the attack times count from here and not from the loading of the
  // level.
  boss->Init();
  boss->transform().SetPosition(start);
  Frames(2);
  size_t first = Shots("BossBullet1") + Shots("BossBullet2");
  EXPECT_EQ(first, 1u) << "the first attack 0.01 s after waking";
  HeroAt(5, 2.8f);
  // Counted again just before the 3 s mark, because the total may have changed since the first
  // attack: a lobbed attack adds bombs for 0.2 s, and bombs vanish at the ground.
  size_t beforeSecond = Shots("BossBullet1") + Shots("BossBullet2");
  HeroAt(5, 0.3f);
  EXPECT_GT(Shots("BossBullet1") + Shots("BossBullet2"), beforeSecond) << "the next at 3 s";
}

TEST_F(ClassicBoss, ChoosesEitherAttackWithEqualChance) {
  HeroAt(5);
  // Only the attacks made here: its own repeating attack is stopped.
  boss->CancelInvoke();
  constexpr int kAttacks = 200;
  int straight = 0, lobbed = 0;
  // No frame runs inside this loop, so no shot can end and no follow-up bomb can appear: each
  // attack changes exactly one of the two counts by one.
  for (int i = 0; i < kAttacks; ++i) {
    size_t shots = Shots("BossBullet1"), bombs = Shots("BossBullet2");
    boss->Attack();
    straight += static_cast<int>(Shots("BossBullet1") - shots);
    lobbed += static_cast<int>(Shots("BossBullet2") - bombs);
  }
  EXPECT_EQ(straight + lobbed, kAttacks) << "each attack is one of the two";
  // The tolerance is 14 attacks in 200, so roughly 86 to 114 lobbed ones pass.
  EXPECT_NEAR(static_cast<float>(lobbed) / kAttacks, 0.5f, 0.07f);
  // Every lobbed attack throws two more bombs, 0.1 s apart.
  Frames(7);
  // With 100 lobbed attacks the count is 100 after the loop, 200 here and 300 six frames later.
  // The bombs must all still be in the air at both checks.
  EXPECT_EQ(Shots("BossBullet2"), static_cast<size_t>(2 * lobbed));
  Frames(6);
  EXPECT_EQ(Shots("BossBullet2"), static_cast<size_t>(3 * lobbed));
}

TEST_F(ClassicBoss, TwoKnockOffsKillItForThreeThousand) {
  HeroAt(10.5f);
  int score = hub().Score;
  boss->KillMonsterMode1();
  EXPECT_EQ(boss->Mau, 2) << "a stomp is no hit";
  boss->KillMonsterMode2();
  EXPECT_EQ(boss->Mau, 1);
  EXPECT_TRUE(boss->gameObject().activeInHierarchy());
  EXPECT_EQ(hub().Score, score);
  boss->KillMonsterMode2();
  EXPECT_FALSE(boss->gameObject().activeInHierarchy());
  EXPECT_EQ(hub().Score - score, 3000);
  EXPECT_EQ(ScoreTexts(), std::vector<std::string>{"3000"}) << "one text, no 30";
  size_t shots = Shots("BossBullet1") + Shots("BossBullet2");
  // The hero is brought within range for longer than one attack interval, so neither the freeze
  // nor a short wait can explain the silence.
  HeroAt(5, 4);
  EXPECT_EQ(Shots("BossBullet1") + Shots("BossBullet2"), shots) << "its attacks ended with it";
}

TEST_F(ClassicBoss, ShotsGoAway) {
  HeroAt(5);
  boss->Attack1();
  boss->InitBullet2();
  // Read before any frame runs, so the counts hold just the two shots made above.
  EXPECT_EQ(Shots("BossBullet1"), 1u);
  EXPECT_EQ(Shots("BossBullet2"), 1u);
  HeroAt(5, 2.0f);
  EXPECT_EQ(Shots("BossBullet2"), 0u) << "the bomb went at the ground";
  HeroAt(5, 3.1f);
  EXPECT_EQ(Shots("BossBullet1"), 0u) << "the fireball after its flight time";
}

class ModernBoss : public MonsterTestScene {
 protected:
  void SetUp() override { Load("walk"); }
  // `kind` must be a template with a BossBase. The half second lets the boss settle on the ground
  // before a test reads its position or collider.
  BossBase& Placed(const char* kind, int column) {
    auto& boss = SpawnMonster<BossBase>(kind, Cell(column, kStandRow));
    Step(0.5f);
    return boss;
  }
};

TEST_F(ModernBoss, FiveStompsAtLeastASecondApartThenTheLevelIsWon) {
  BossBase& boss = Placed("Boss1", 34);
  GamePage* page = GamePage::Instance;
  ASSERT_NE(page, nullptr);
  // The check is on the increase, so an earlier showing of the screen does not matter.
  int shown = page->gameCompleteShown;
  for (int stomp = 1; stomp <= 4; ++stomp) {
    SCOPED_TRACE("stomp " + std::to_string(stomp));
    EXPECT_TRUE(boss.AttackBoss()) << "counts, the hero bounces";
    EXPECT_EQ(boss.BossAnimator->currentClip(), "Hit");
    EXPECT_FALSE(boss.AttackBoss()) << "at once again: does not count, no bounce";
    // Together with the 0.15 s below this makes 1.05 s, just past the second. The refused stomp at
    // 0.9 s must not restart the wait, or the next round's first stomp, only 0.15 s later, would
    // be refused too.
    Step(0.9f);
    EXPECT_FALSE(boss.AttackBoss());
    Step(0.15f);
  }
  EXPECT_EQ(boss._hp, 1);
  EXPECT_TRUE(boss.BossCollider->enabled());
  EXPECT_TRUE(boss.AttackBoss());
  EXPECT_EQ(boss.BossAnimator->currentClip(), "Die");
  EXPECT_FALSE(boss.BossCollider->enabled()) << "a dead boss cannot be touched";
  EXPECT_FALSE(boss.Active);
  // The two steps bracket the delay: nothing at 2.9 s, the screen by 3.1 s. The hero keeps playing
  // until then.
  Step(2.9f);
  EXPECT_EQ(page->gameCompleteShown, shown);
  EXPECT_TRUE(hero().IsPlaying);
  Step(0.2f);
  EXPECT_EQ(page->gameCompleteShown, shown + 1) << "the level-complete screen 3 s after";
  EXPECT_FALSE(hero().IsPlaying);
}

TEST_F(ModernBoss, PacesOnceWokenAndTurnsAtWalls) {
  BossBase& boss = Placed("Boss1", 24);
  engine::Vec3 at = boss.transform().position();
  Step(0.5f);
  // The boss may already have been woken by the time it is looked at, so the sleeping check
  // applies only if it is still inactive.
  if (!boss.Active) {
    EXPECT_FLOAT_EQ(boss.transform().position().x, at.x) << "asleep, it stands";
    Wake(at.xy());
  }
  EXPECT_FALSE(boss.Render->flipX) << "unflipped while it walks left";
  float leftmost = at.x;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    Frames(1);
    leftmost = std::min(leftmost, boss.transform().position().x);
  }
  // Half a tile right of column 20 is the near face of the block, and the boss's centre has to
  // stay on this side of it.
  EXPECT_GT(leftmost, Cell(20, kStandRow).x + kTile / 2) << "turned at the solid block";
  EXPECT_FALSE(boss._isMoveLeft);
  EXPECT_TRUE(boss.Render->flipX) << "flipped while it walks right";
}

// The real hero against a skeleton: dropped on its head he stomps it and bounces unhurt (also in
// the second when a stomp does not count, when he just stands there); walking into it from the
// side hurts him whatever protects him.
TEST_F(ModernBoss, TheHeroStompsItsHeadAndIsHurtOnlyFromTheSide) {
  BossBase& boss = Placed("Boss1", 34);
  // Without protection a hurt would show in the death count, which is what the checks below rely
  // on.
  hero().IsProteced = false;
  int deaths = hero().deathCount();
  float head = boss.BossCollider->bounds().max().y;
  engine::Vec2 over{boss.transform().position().x, head + 0.6f};
  PlaceHero(over);
  Frames(40);
  EXPECT_EQ(boss._hp, 4) << "stomped once";
  EXPECT_EQ(hero().deathCount(), deaths) << "a stomp does not hurt";
  // Stood on while a stomp does not count: still unhurt.
  PlaceHero({boss.transform().position().x, head + 0.02f});
  Frames(3);
  EXPECT_EQ(hero().deathCount(), deaths) << "standing on its head does not hurt";

  Step(1.5f);
  // Both protections are switched on so that the one extra death can only mean that side contact
  // ignores them.
  hero().IsProteced = true;
  hero().IsImmortal = true;
  engine::Vec2 beside{boss.transform().position().x - 0.6f, kGroundTop + 0.02f};
  PlaceHero(beside);
  Frames(3);
  EXPECT_EQ(hero().deathCount(), deaths + 1) << "its side hurts through protection and the star";
}

TEST_F(ModernBoss, BothSkeletonsNeedFiveStompsAndAreTaggedBoss) {
  for (const char* kind : {"Boss1", "Boss2"}) {
    SCOPED_TRACE(kind);
    // Loads the level afresh for each kind, so the second skeleton does not meet the first one.
    SetUp();
    BossBase& boss = Placed(kind, 34);
    EXPECT_EQ(boss._hp, 5);
    EXPECT_TRUE(boss.gameObject().CompareTag("Boss"));
    EXPECT_GT(boss.MoveSpeed, 0);
  }
}

}  // namespace
