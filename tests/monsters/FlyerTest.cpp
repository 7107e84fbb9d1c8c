// The vertical flyer's patrol, and the flying spawner: its ride with the camera, its drops
// every 5 s, the limit of three drops within 8 units of the hero, and its two kills.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/GameConfig.h"
#include "monsters/Monster2.h"
#include "monsters/Monster6.h"
#include "tests/monsters/MonsterTestScene.h"

using namespace monsters_test;

namespace {

class VerticalFlyer : public MonsterTestScene {
 protected:
  void SetUp() override { Load("walk"); }
  /// A flyer placed as the level builder places one, out of the hero's activation zone.
  Monster6& Placed(engine::Vec2 at) {
    auto& flyer = SpawnMonster<Monster6>("Monster6", at);
    flyer.SetPosition();
    return flyer;
  }
};

TEST_F(VerticalFlyer, PatrolsOneUnitAboveAndBelowWhereItWasPut) {
  engine::Vec2 at = Cell(34, 6);
  Monster6& flyer = Placed(at);
  Step(1.0f);
  EXPECT_FLOAT_EQ(flyer.transform().position().y, at.y) << "asleep, it hovers";
  Wake(at);
  float lowest = at.y, highest = at.y;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Frames(1);
    lowest = std::min(lowest, flyer.transform().position().y);
    highest = std::max(highest, flyer.transform().position().y);
  }
  float step = flyer.Speed * kFrame;
  EXPECT_NEAR(highest, at.y + 1, step + 1e-4f);
  EXPECT_NEAR(lowest, at.y - 1, step + 1e-4f);
  EXPECT_GE(highest, at.y + 1);
  EXPECT_LE(lowest, at.y - 1);
}

TEST_F(VerticalFlyer, FliesAtTheTunableSpeedReadOnItsFirstFrame) {
  GameConfig::Monster6Speed(2.5f);
  Monster6& flyer = Placed(Cell(34, 6));
  Wake(flyer.transform().position().xy());
  float y = flyer.transform().position().y;
  Frames(1);
  EXPECT_NEAR(flyer.transform().position().y - y, 2.5f * kFrame, 1e-4f);
}

class FlyingSpawner : public MonsterTestScene {
 protected:
  void SetUp() override {
    Load("flyer");
    spawner = Monster9::Instance;
  }
  int Drops() const { return static_cast<int>(spawner->Monsters.size()); }
  /// Every drop still in play, counted or not.
  size_t LiveWalkers() {
    return pool().spawnedCount(map().Monster1) + pool().spawnedCount(map().Monster2);
  }
  Monster9* spawner = nullptr;
};

TEST_F(FlyingSpawner, RidesWithTheCameraAtTheLevelsMidHeight) {
  ASSERT_TRUE(Monster9::Active);
  ASSERT_TRUE(spawner->gameObject().activeInHierarchy());
  Frames(10);
  // The camera follows the hero after the monsters have moved: the carrier keeps to where the
  // camera stood when the frame began.
  float cameraX = hub().GameCameraTransform->position().x;
  Frames(1);
  engine::Vec3 carrier = spawner->SpaceTransform->position();
  EXPECT_FLOAT_EQ(carrier.x, cameraX);
  EXPECT_FLOAT_EQ(carrier.y, map().Height * -kTile * 0.5f);
  // Drifting 0.01 units a frame, out to 5 units either side and back.
  float x = spawner->transform().localPosition().x;
  Frames(1);
  EXPECT_NEAR(std::fabs(spawner->transform().localPosition().x - x), 0.01f, 1e-5f);
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 2500; ++frame) {
    Frames(1);
    lowest = std::min(lowest, spawner->transform().localPosition().x);
    highest = std::max(highest, spawner->transform().localPosition().x);
  }
  EXPECT_NEAR(highest, 5.0f, 0.011f);
  EXPECT_NEAR(lowest, -5.0f, 0.011f);
}

TEST_F(FlyingSpawner, DropsEveryFiveSecondsUpToThreeNearTheHero) {
  Step(4.9f);
  EXPECT_EQ(Drops(), 0);
  Step(0.2f);
  EXPECT_EQ(Drops(), 1) << "the first drop 5 s after it started";
  engine::GameObject* first = spawner->Monsters.front();
  Step(10.0f);
  EXPECT_EQ(Drops(), 3);
  Step(5.0f);
  EXPECT_EQ(Drops(), 3) << "no fourth while three are alive within 8 units";
  EXPECT_EQ(LiveWalkers(), 3u);

  // One of them goes back to the pool: the next attempt drops a new one.
  pool().Recycle(*first);
  Step(5.0f);
  EXPECT_EQ(Drops(), 3);
  EXPECT_EQ(LiveWalkers(), 3u);
}

TEST_F(FlyingSpawner, DropsFarFromTheHeroStopCounting) {
  Step(15.1f);
  ASSERT_EQ(Drops(), 3);
  // The hero goes far to the right: all three are more than 8 units away.
  PlaceHero({Cell(38, kStandRow).x, kGroundTop + 0.05f});
  Step(5.0f);
  EXPECT_EQ(Drops(), 1) << "the far ones are dropped from the count and a new one comes";
  EXPECT_EQ(LiveWalkers(), 4u) << "the far ones are not destroyed";
}

TEST_F(FlyingSpawner, DropsTwoWalkersInThreeAndAShellInThree) {
  int shells = 0;
  constexpr int kAttempts = 600;
  for (int i = 0; i < kAttempts; ++i) {
    spawner->SpawnEnemy();
    ASSERT_EQ(Drops(), 1);
    engine::GameObject* drop = spawner->Monsters.back();
    if (drop->GetComponent<Monster2>()) ++shells;
    pool().Recycle(*drop);
  }
  EXPECT_NEAR(static_cast<float>(shells) / kAttempts, 1.0f / 3, 0.05f);
}

TEST_F(FlyingSpawner, EitherKillDropsItAndEndsTheDrops) {
  struct Case {
    const char* kill;
    bool stomp;
    int points;
  };
  for (const Case& c : {Case{"stomp", true, 0}, Case{"knock-off", false, 30}}) {
    SCOPED_TRACE(c.kill);
    SetUp();
    Step(5.1f);
    ASSERT_EQ(Drops(), 1);
    int score = hub().Score;
    engine::Vec3 at = spawner->transform().position();
    if (c.stomp) {
      spawner->KillMonsterMode1();
    } else {
      spawner->KillMonsterMode2();
    }
    EXPECT_EQ(hub().Score - score, c.points);
    EXPECT_FALSE(spawner->_collider->enabled());
    Step(2.0f);
    EXPECT_LT(spawner->transform().position().y, at.y - 2) << "it falls";
    Step(10.0f);
    EXPECT_EQ(Drops(), 1) << "no more drops";
  }
}

TEST_F(FlyingSpawner, FreezesWhileTheHeroIsNotPlayingButKeepsDropping) {
  Frames(10);
  hero().IsPlaying = false;
  engine::Vec3 at = spawner->transform().position();
  Step(5.0f);
  EXPECT_EQ(spawner->transform().position(), at);
  EXPECT_EQ(Drops(), 1);
}

TEST_F(FlyingSpawner, ALevelWithoutItsMarkerLeavesItHidden) {
  Load("walk");
  EXPECT_FALSE(Monster9::Active);
  EXPECT_FALSE(spawner->gameObject().activeInHierarchy());
  Step(6.0f);
  EXPECT_EQ(LiveWalkers(), 0u);
}

}  // namespace
