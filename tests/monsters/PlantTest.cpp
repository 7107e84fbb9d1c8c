// The rising plant: its cycle (1 s up, 1 s shown, 1 s down) every 5 s once awake, first 3 s
// after waking, held down while the hero is inside its trigger.
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/GameLayers.h"
#include "monsters/Monster4.h"
#include "tests/monsters/MonsterTestScene.h"

using namespace monsters_test;

namespace {

// Out of the hero's activation zone while he stands at his start.
constexpr int kPlantColumn = 34;
constexpr float kEps = 1e-3f;

class Plant : public MonsterTestScene {
 protected:
  void SetUp() override {
    Load("walk");
    plant = &SpawnMonster<Monster4>("Monster4", Cell(kPlantColumn, kStandRow));
    PhysicsStep();
    risen = plant->_normalPosition.y;
  }
  float Height() const { return plant->AttackTransform->localPosition().y; }
  bool Hidden() const { return std::fabs(Height() - (risen - 1)) < kEps; }
  /// Frames until the rising part starts to rise (at most `limit`); -1 if it never does.
  int FramesUntilRise(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (Height() > risen - 1 + kEps) return frame;
    }
    return -1;
  }
  /// A stand-in for the hero's body inside the plant's trigger.
  engine::GameObject& HeroNear() {
    return Zone("Player", Cell(kPlantColumn, kStandRow), {0.4f, 0.4f}, GameLayers::kPlayer);
  }

  Monster4* plant = nullptr;
  float risen = 0;
};

TEST_F(Plant, StartsHiddenAndWaitsUntilWoken) {
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(FramesUntilRise(8 * 60), -1) << "asleep, it never rises";
}

TEST_F(Plant, RisesThreeSecondsAfterWakingThenEveryFiveSeconds) {
  Wake(Cell(kPlantColumn, kStandRow));
  int first = FramesUntilRise(4 * 60);
  EXPECT_NEAR(first, 3 * 60, 2);
  Step(1.0f);
  EXPECT_NEAR(Height(), risen, kEps) << "up after 1 s";
  Step(0.9f);
  EXPECT_NEAR(Height(), risen, kEps) << "shown for 1 s";
  Step(1.1f);
  EXPECT_TRUE(Hidden()) << "down again after 1 s more";
  int next = FramesUntilRise(3 * 60);
  EXPECT_NEAR(first + 3 * 60 + next, first + 5 * 60, 2) << "the next cycle 5 s after the first";
}

TEST_F(Plant, TheHeroInsideHoldsItDownAndItRisesAsHeLeaves) {
  engine::GameObject& hero = HeroNear();
  Wake(Cell(kPlantColumn, kStandRow));
  EXPECT_TRUE(plant->IsNearPlayer);
  EXPECT_EQ(FramesUntilRise(10 * 60), -1) << "held down while he is near";
  hero.SetActive(false);
  EXPECT_LE(FramesUntilRise(3), 2) << "its time has long come: it rises as he leaves";
  EXPECT_FALSE(plant->IsNearPlayer);
}

TEST_F(Plant, AHeroWhoLeavesEarlyDoesNotChangeTheFirstRise) {
  engine::GameObject& hero = HeroNear();
  Wake(Cell(kPlantColumn, kStandRow));
  Step(1.0f);
  hero.SetActive(false);
  EXPECT_NEAR(FramesUntilRise(4 * 60), 2 * 60, 3);
}

TEST_F(Plant, AReusedPlantStartsHiddenAndAsleep) {
  Wake(Cell(kPlantColumn, kStandRow));
  FramesUntilRise(4 * 60);
  Step(0.5f);
  ASSERT_FALSE(Hidden());
  pool().Recycle(plant->gameObject());
  auto& again = SpawnMonster<Monster4>("Monster4", Cell(kPlantColumn + 2, kStandRow));
  ASSERT_EQ(&again, plant);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(again.IsActive);
  Step(2.0f);
  EXPECT_TRUE(Hidden()) << "the old cycle's tweens are gone";
}

}  // namespace
