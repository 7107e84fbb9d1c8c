
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "tests/level_small/LevelSmallSceneTest.h"
#include "tests/support/AllocationCounter.h"
#include "ui/SoundController.h"

namespace level_small {
namespace {

using engine::GameObject;

class LevelSmallSpawnAllocationTest : public LevelSmallSceneTest {
 protected:
  LevelSmallSpawnAllocationTest() {
    GameObject& heroObject = scene.CreateObject("Player");
    hero = &heroObject.AddComponent<PlayerController>();
    // The hero stands still: his own movement would spawn effects of its own.
    hero->SetEnabled(false);
    auto& hub = scene.CreateObject("ManagerController").AddComponent<ManagerController>();
    hub.SetEnabled(false);
    hub.PlayerController = hero;
    GameObject& mapObject = scene.CreateObject("GameMap");
    map = &mapObject.AddComponent<GameMap>();
    map->GameMapTransform = &mapObject.transform();
    sound = &scene.CreateObject("SoundController").AddComponent<SoundController>();
    sound->MushroomAppear = Clip("MushroomAppear", 0.2);
  }

  /// One of every spawn a busy moment of play asks for, the frames until the effects are gone,
  /// then a level rebuild's clean-up.
  void BusyMoment() {
    map->CreateHitGroundEffect({1, 0});
    map->CreateHitCoinEffect({2, 1});
    map->CreateCoinEffectFollowPlayer({0, 0}, hero->transform());
    map->CreateScoreText({3, 1.5f}, "200");
    map->CreateBrickBreakEffect({5, 1});
    map->CreateHitMushroomEffect();
    map->CreatePlayerBulletKillMonsterEffect({6, 0});
    Step(1.5f);
    // A level rebuild recycles whatever is left on the map.
    while (map->GameMapTransform->childCount() > 0) {
      pool.Recycle(map->GameMapTransform->GetChild(0)->gameObject());
    }
  }

  PlayerController* hero = nullptr;
  GameMap* map = nullptr;
  SoundController* sound = nullptr;
};

TEST_F(LevelSmallSpawnAllocationTest, WarmPoolsSpawnAndRemoveEffectsWithoutAllocating) {
  BusyMoment();
  BusyMoment();
  long before = testing_support::AllocationCount();
  BusyMoment();
  EXPECT_EQ(testing_support::AllocationCount() - before, 0);
  // The effects did come and go (they are back in their pools).
  EXPECT_EQ(pool.spawnedCount("BrickBreakEffect"), 0u);
  EXPECT_GE(pool.parkedCount("BrickBreakEffect"), 1u);
}

}  // namespace
}  // namespace level_small
