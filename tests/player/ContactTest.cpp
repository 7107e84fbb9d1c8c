/*
 * Exercises what the hero's contacts do to him, to the monsters and to the score, and how his
 * fireballs fly, stop and return to the pool. The tests place the hero or an object in a started
 * fixture level, then either call one of his check methods directly, so no frame passes between
 * setup and result, or run frames until a condition holds. Results are read from the hero, the
 * hub's counters and the object pool. Tests that loop over cases start a new harness for each one,
 * because a death, a score or a power-up would otherwise carry into the next case.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "game/GameLayers.h"
#include "level/GameMap.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerBullet.h"
#include "tests/player/HeroHarness.h"
#include "ui/GameKey.h"

using engine::Key;
using hero_testing::HeroHarness;
using hero_testing::kFrame;

namespace {

// The walker fixture: floor top at row 12, a walker at column 6, a coin at column 10.
using testing_support::kFloorTop;
using testing_support::kTile;

class Contacts : public ::testing::Test {
 protected:
  // Exactly one walker must exist, so that front() can only be the one meant. A failed ASSERT here
  // makes gtest skip the test body, so the tests use `walker` without checking it for null.
  void SetUp() override {
    game.StartFixture("walker");
    game.Run(5);
    std::vector<engine::GameObject*> walkers = game.Built("Mon1");
    ASSERT_EQ(walkers.size(), 1u);
    walker = walkers.front()->GetComponent<MonsterBase>();
    ASSERT_NE(walker, nullptr);
  }
  PlayerController& hero() { return game.hero(); }
  engine::Vec3 walkerAt() { return walker->transform().position(); }
  /// Puts the hero on the floor, his side touching the walker's left side.
  void BesideWalker() {
    // The hero's x is the middle of his body, so half his width brings his right side to the
    // walker. The extra 0.01 makes the boxes overlap: with the walker's left at 3.0 and a width of
    // 0.4 he stands at 2.81 and reaches 3.01.
    float walkerLeft = walker->GetComponent<engine::Collider>()->bounds().min().x;
    game.PutHero(walkerLeft - hero()._boundsize.x / 2 + 0.01f, kFloorTop);
  }
  /// A trigger on the monster layer with `tag`, over the hero.
  engine::GameObject& HazardAtHero(const char* tag) {
    engine::GameObject& hazard = game.scene().CreateObject("TestHazard");
    hazard.SetTag(tag);
    // The layer is the same for each hazard; the tag is what tells a boss from a fire bar.
    hazard.SetLayer(GameLayers::kMonster);
    engine::Vec3 at = game.heroPosition();
    // Positions are at the hero's feet. Raised by 0.3, the 0.3 high box covers 0.15 to 0.45 above
    // them, clear of the floor.
    hazard.transform().SetPosition({at.x, at.y + 0.3f, 0});
    auto& box = hazard.AddComponent<engine::BoxCollider>();
    box.SetSize({0.3f, 0.3f});
    box.SetTrigger(true);
    return hazard;
  }
  HeroHarness game;
  MonsterBase* walker = nullptr;
};

TEST_F(Contacts, StandingBesideAWalkerHurtsRisingIntoItDoesNot) {
  BesideWalker();
  // Both checks run without a frame between them, so the hero stays where he is and only his
  // vertical speed can change the result.
  hero().PlayerRigid->SetGravityScale(0);
  hero().PlayerRigid->SetVelocity({0, 3.0f});
  hero().CheckCollition();
  EXPECT_TRUE(hero().IsPlaying) << "rising";
  hero().PlayerRigid->SetVelocity({0, 0});
  hero().CheckCollition();
  EXPECT_FALSE(hero().IsPlaying) << "level with it";
  EXPECT_EQ(hero().deathCount(), 1);
}

TEST_F(Contacts, WalkingIntoAWalkerOnTheFloorKills) {
  game.Run(20);
  game.keys.Press(Key::Right);
  // A positive count means the condition came true within the limit, here 240 frames.
  int frames = game.RunUntil([&] { return !hero().IsPlaying; }, 240);
  EXPECT_GT(frames, 0);
  EXPECT_EQ(hero().deathCount(), 1);
}

TEST_F(Contacts, FallingOntoAWalkerStompsItAndBounces) {
  struct Case {
    bool notForceToPlayer;
    bool bounces;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    HeroHarness fresh;
    fresh.StartFixture("walker");
    fresh.Run(5);
    MonsterBase* monster = fresh.Built("Mon1").front()->GetComponent<MonsterBase>();
    monster->NotForceToPlayer = c.notForceToPlayer;
    engine::Bounds body = monster->GetComponent<engine::Collider>()->bounds();
    // Starting 0.6 above the walker's top gives him time to pick up downward speed, so the contact
    // counts as a fall onto it.
    fresh.PutHero(body.center.x, body.max().y + 0.6f);
    int frames = fresh.RunUntil([&] { return !monster->IsLive; }, 120);
    ASSERT_GT(frames, 0) << "stomped";
    EXPECT_TRUE(fresh.hero().IsPlaying);
    if (c.bounces) {
      // The run ends on the frame the walker dies, so the bounce speed is still exactly 5; later
      // gravity steps would lower it.
      EXPECT_FLOAT_EQ(fresh.heroVelocity().y, 5.0f);
      EXPECT_FLOAT_EQ(fresh.hero().PlayerRigid->gravityScale(), 2.0f);
    } else {
      EXPECT_LT(fresh.heroVelocity().y, 0.0f);
    }
  }
}

TEST_F(Contacts, ACoinPaysOneCoinAndFiftyPointsOnce) {
  game.PutHero(12 * kTile, kFloorTop);
  game.Run(10);
  // Coin and score are compared with their values just before the run, so earlier totals don't
  // matter.
  int coins = game.hub().Coin;
  int score = game.hub().Score;
  game.keys.Press(Key::Left);
  game.Run(30);
  game.keys.Release(Key::Left);
  // These further frames give a second payment time to show up; the differences must still be 1
  // and 50.
  game.Run(30);
  EXPECT_EQ(game.hub().Coin - coins, 1);
  EXPECT_EQ(game.hub().Score - score, 50);
}

TEST_F(Contacts, ItemsPayTheirPointsAndChangeTheHero) {
  struct Case {
    const char* item;
    bool startBig;
    int points;
    bool big;
    bool fire;
    bool immortal;
  };
  // The two FireItem rows differ only in the starting size: a small hero just grows, while a big
  // one gains the fireball. Both pay 1000.
  const Case cases[] = {
      {"Mushroom", false, 1000, true, false, false},
      {"FireItem", false, 1000, true, false, false},
      {"FireItem", true, 1000, true, true, false},
      {"Star", false, 2000, false, false, true},
  };
  for (const Case& c : cases) {
    HeroHarness fresh;
    fresh.StartFixture("flat");
    fresh.Run(20);
    if (c.startBig) fresh.hero().SetBig();
    int score = fresh.hub().Score;
    engine::Vec3 at = fresh.heroPosition();
    // Held as a std::string so that == below compares the text and not the pointers.
    std::string item = c.item;
    if (item == "Mushroom") fresh.map().CreateMushroom(at.xy());
    if (item == "FireItem") fresh.map().CreateFireItem(at.xy());
    if (item == "Star") fresh.map().CreateStar(at.xy());
    fresh.RunUntil([&] { return fresh.hub().Score != score; }, 180);
    // The wait above ends at the first score change. Another second or so shows that the item pays
    // once and that its effect is still there.
    fresh.Run(60);
    EXPECT_EQ(fresh.hub().Score - score, c.points) << c.item;
    EXPECT_EQ(fresh.hero().IsBig, c.big) << c.item;
    EXPECT_EQ(fresh.hero().CanAttack, c.fire) << c.item;
    EXPECT_EQ(fresh.hero().IsImmortal, c.immortal) << c.item;
  }
}

TEST_F(Contacts, StarPowerKnocksMonstersOffButBossesStillHurt) {
  BesideWalker();
  hero().IsImmortal = true;
  hero().CheckCollition();
  EXPECT_FALSE(walker->IsLive);
  EXPECT_TRUE(hero().IsPlaying);
  // The walker is already out and the immortal flag is still set, so this second check shows that
  // the boss tag alone gets past star power.
  HazardAtHero("Boss");
  hero().CheckCollition();
  EXPECT_FALSE(hero().IsPlaying);
}

TEST_F(Contacts, ABigHeroTouchingAFireBarShrinksAndIsSparedWhileBlinking) {
  game.Run(20);
  hero().SetBig();
  HazardAtHero("FireRotate");
  // The first touch costs him his size instead of his life. The hazard stays on top of him for the
  // rest of the test, so only the protection keeps him alive.
  game.Run(1);
  EXPECT_FALSE(hero().IsBig);
  EXPECT_TRUE(hero().IsProteced);
  // These 121 frames since the hit lie within the protection time; the 70 that follow take the
  // total to 191, which is past it.
  game.Run(120);
  EXPECT_TRUE(hero().IsPlaying) << "protected for 3 s";
  game.Run(70);
  EXPECT_FALSE(hero().IsPlaying) << "hurt again once the blinking ends";
}

TEST_F(Contacts, AFireballKnocksTheWalkerOff) {
  game.PutHero(2 * kTile, kFloorTop);
  game.Run(10);
  hero().SetBig();
  hero().CanAttack = true;
  hero().PlayerAttack();
  int frames = game.RunUntil([&] { return !walker->IsLive; }, 120);
  EXPECT_GT(frames, 0);
  // A spent fireball stays spawned for a short while after its hit, so the pool is checked only
  // after a wait.
  game.Run(40);
  EXPECT_EQ(engine::ObjectPool::Current()->spawnedCount("PlayerBullet"), 0u);
}

TEST_F(Contacts, AGroundedHeroStompsOnlyAFishUnderHisFeet) {
  struct Case {
    const char* monster;
    bool stomped;
  };
  for (Case c : {Case{"Monster8", true}, Case{"Monster1", false}}) {
    HeroHarness fresh;
    fresh.StartFixture("flat");
    fresh.Run(20);
    ASSERT_TRUE(fresh.hero()._isGrounded);
    engine::Vec3 feet = fresh.heroPosition();
    // Both monsters appear at the same spot, 0.3 below his feet, and no frame runs before the
    // check, so only the kind of monster can change the result.
    engine::GameObject* object = engine::ObjectPool::Current()->Spawn(
        c.monster, fresh.map().GameMapTransform, engine::Vec3{feet.x, feet.y - 0.3f, 0});
    ASSERT_NE(object, nullptr) << c.monster;
    auto* monster = object->GetComponent<MonsterBase>();
    fresh.hero().CheckHitMonster();
    EXPECT_EQ(!monster->IsLive, c.stomped) << c.monster;
  }
}

TEST_F(Contacts, ASpringLaunchesTheHeroKeepingHisRun) {
  game.Run(20);
  // Set by hand, with no frame run afterwards, so the spring must leave it at exactly 3.
  hero()._curSpeed = 3;
  engine::Vec3 feet = game.heroPosition();
  engine::GameObject* spring = engine::ObjectPool::Current()->Spawn(
      "Loxo", game.map().GameMapTransform, engine::Vec3{feet.x, feet.y + 0.2f, 0});
  ASSERT_NE(spring, nullptr);
  hero().CheckCollition();
  EXPECT_FLOAT_EQ(game.heroVelocity().y, 15.0f);
  EXPECT_TRUE(hero()._isJumping);
  EXPECT_FLOAT_EQ(hero().PlayerRigid->gravityScale(), 2.5f);
  EXPECT_EQ(hero()._curSpeed, 3.0f);
}

TEST_F(Contacts, APlatformCatchStopsTheHeroOnlyWhenHeIsNotSteered) {
  game.PutHero(14 * kTile, kFloorTop);  // clear of the walker
  game.Run(20);
  game.keys.Press(Key::Right);
  game.Run(20);
  float running = hero()._curSpeed;
  hero().PlayerHitBar();
  EXPECT_EQ(hero()._curSpeed, running) << "steered";
  game.keys.Release(Key::Right);
  // One frame without a key brakes him only partly, which leaves him moving but not steered.
  game.Run(1);
  ASSERT_GT(hero()._curSpeed, 0.0f) << "coasting";
  hero().PlayerHitBar();
  EXPECT_EQ(hero()._curSpeed, 0.0f) << "coasting is stopped";
}

TEST_F(Contacts, TheStoryKeyWalksTheHeroToItThenOpensTheStory) {
  game.Run(20);
  ASSERT_NE(GameKey::Instance, nullptr);
  engine::GameObject& key = GameKey::Instance->gameObject();
  key.SetActive(true);
  key.transform().SetPosition({game.heroPosition().x + 2.0f, kFloorTop + 0.3f, 0});
  // Cleared first, so that finding it true afterwards proves the key contact set it.
  game.hub().CanShowAds = false;
  hero().PlayerHitKey();
  EXPECT_FALSE(hero().IsPlaying);
  EXPECT_TRUE(game.hub().CanShowAds);
  EXPECT_TRUE(engine::Log::Contains("Win"));
  int frames = game.RunUntil([&] { return GameKey::Instance->shown > 0; }, 400);
  EXPECT_NEAR(frames * kFrame, 3.0f, 2 * kFrame);
  // He walks to the key's spot (its first child) where the scene gives one.
  engine::Transform& spot =
      key.transform().childCount() > 0 ? *key.transform().GetChild(0) : key.transform();
  EXPECT_NEAR(game.heroPosition().x, spot.position().x, 1e-3f);
  EXPECT_EQ(hero().PlayerAnimation->currentClip(), "nghi");
}

TEST_F(Contacts, FallingIntoTheDeathZoneKills) {
  // With row r centred at -r * _size, this is the lower edge of the last row. For 15 rows of 0.56
  // it is -0.56 * 14.5 = -8.12.
  float bottom = -game.map()._size * (static_cast<float>(game.map().Height) - 0.5f);
  game.PutHero(3 * kTile, bottom - 1.2f);
  game.Run(2);
  EXPECT_FALSE(hero().IsPlaying);
}

class Fireballs : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("flat");
    game.Run(20);
    game.hero().SetBig();
    game.hero().CanAttack = true;
  }
  // Counts spawned balls, including one that has already stopped but has not yet gone back to the
  // pool.
  size_t flying() { return engine::ObjectPool::Current()->spawnedCount("PlayerBullet"); }
  /// A non-monster on the monster layers two units ahead of the hero's hands.
  engine::GameObject& GunBulletAhead() {
    engine::GameObject& bullet = game.scene().CreateObject("TestGunBullet");
    bullet.SetTag("GunBullet");
    // It shares the monsters' layer but has no MonsterBase component, so a ball that hits it must
    // cope with finding none.
    bullet.SetLayer(GameLayers::kMonster);
    engine::Vec3 at = game.heroPosition();
    bullet.transform().SetPosition({at.x + 2.0f, at.y + 0.3f, 0});
    auto& box = bullet.AddComponent<engine::BoxCollider>();
    box.SetSize({0.4f, 0.4f});
    box.SetTrigger(true);
    return bullet;
  }
  HeroHarness game;
};

TEST_F(Fireballs, OneThrowPerFifthOfASecondAndNoneWhenSmall) {
  game.keys.Tap(Key::LeftControl);
  game.Run(1);
  game.Run(5);
  // This throw comes 6 frames after the first and the next one 17 frames after it. At 60 frames a
  // second a fifth of a second is 12 frames, so only the later one goes out.
  game.keys.Tap(Key::RightControl);
  game.Run(1);
  EXPECT_EQ(flying(), 1u);
  game.Run(10);
  game.keys.Tap(Key::LeftControl);
  game.Run(1);
  EXPECT_EQ(flying(), 2u);

  game.hero().SetSmall();
  game.Run(20);
  game.keys.Tap(Key::LeftControl);
  game.Run(1);
  EXPECT_EQ(flying(), 2u);
}

TEST_F(Fireballs, FliesAtEightBouncesAtFourAndStopsAtTheWall) {
  game.hero().PlayerAttack();
  PlayerBullet* ball = game.scene().FindObjectOfType<PlayerBullet>();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Direct.x, 1.0f);
  bool bounced = false;
  float lastX = ball->transform().position().x;
  int frames = game.RunUntil(
      [&] {
        engine::Vec2 v = ball->BulletRigidbody->velocity();
        if (ball->IsActive) {
          EXPECT_FLOAT_EQ(v.x, 8.0f);
          // The threshold is below the bounce speed of 4 because gravity may already have slowed
          // the ball when the frame ends.
          if (v.y > 3.5f) bounced = true;
        }
        lastX = ball->transform().position().x;
        return !ball->IsActive;
      },
      300);
  ASSERT_GT(frames, 0) << "stopped";
  EXPECT_TRUE(bounced);
  // The ball's front edge is compared with the wall's left face: 30 * 0.56 - 0.28 = 16.52.
  EXPECT_NEAR(lastX + ball->_radius, 30 * kTile - kTile / 2, 0.2f) << "at the wall";
  EXPECT_EQ(flying(), 1u) << "lingers";
  game.Run(31);
  EXPECT_EQ(flying(), 0u) << "back in the pool half a second later";
}

TEST_F(Fireballs, ANonMonsterOnTheMonsterLayersTakesTheFireballUnharmed) {
  engine::GameObject& bullet = GunBulletAhead();
  game.hero().PlayerAttack();
  PlayerBullet* ball = game.scene().FindObjectOfType<PlayerBullet>();
  ASSERT_NE(ball, nullptr);
  int frames = game.RunUntil([&] { return !ball->IsActive; }, 60);
  ASSERT_GT(frames, 0);
  EXPECT_LT(ball->transform().position().x, bullet.transform().position().x);
  EXPECT_TRUE(bullet.activeSelf());
}

}  // namespace
