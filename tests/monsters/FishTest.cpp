// The fish spot: fish while the hero is within 5 units across, the first 2 s after he comes in
// range and then every 5 s; three fish in four leap rightwards; a fish follows its arc.
#include <cmath>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/Monster8.h"
#include "monsters/SpawnFish.h"
#include "tests/monsters/MonsterTestScene.h"

using namespace monsters_test;

namespace {

// The fixture's spot stands at column 25: x = 14 exactly.
constexpr float kSpotX = 14.0f;

class Fish : public MonsterTestScene {
 protected:
  void SetUp() override {
    Load("fish");
    auto spots = Built("SpawnFish");
    ASSERT_EQ(spots.size(), 1u);
    spot = spots[0]->GetComponent<SpawnFish>();
    // Fish leap up through the floor the hero stands on, and a standing hero stomps fish: his
    // stomps would take fish away before they are counted.
    hero().MonsterMask = 0;
  }
  std::vector<engine::GameObject*> Built(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : map().GameMapTransform->children()) {
      if (child->gameObject().name() == name) found.push_back(&child->gameObject());
    }
    return found;
  }
  size_t FishCount() { return pool().spawnedCount(map().Monster8); }
  /// Runs `seconds` with the hero held `across` units left of the spot.
  void StandAt(float across, float seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
      PlaceHero({kSpotX - across, kGroundTop + 0.02f});
      Frames(1);
    }
  }
  SpawnFish* spot = nullptr;
};

TEST_F(Fish, NoFishWhileTheHeroIsFar) {
  StandAt(8, 10);
  EXPECT_EQ(FishCount(), 0u);
}

TEST_F(Fish, TheFirstComesTwoSecondsAfterTheHeroGetsInRangeThenEveryFive) {
  StandAt(3, 1.9f);
  EXPECT_EQ(FishCount(), 0u);
  StandAt(3, 0.2f);
  EXPECT_EQ(FishCount(), 1u);
  StandAt(3, 4.8f);
  EXPECT_EQ(FishCount(), 1u);
  StandAt(3, 0.3f);
  EXPECT_EQ(FishCount(), 2u);
}

TEST_F(Fish, TheRangeIncludesFiveUnitsAndTheClockPausesOutside) {
  struct Case {
    float across;
    size_t fish;
  };
  for (const Case& c : {Case{5.0f, 1}, Case{-5.0f, 1}, Case{5.05f, 0}}) {
    SCOPED_TRACE(std::to_string(c.across) + " units");
    SetUp();
    StandAt(c.across, 2.1f);
    EXPECT_EQ(FishCount(), c.fish);
  }
  // 1.5 s in range, a pause outside, 0.6 s more: the clock kept its 1.5 s.
  SetUp();
  StandAt(3, 1.5f);
  StandAt(9, 4.0f);
  StandAt(3, 0.4f);
  EXPECT_EQ(FishCount(), 0u);
  StandAt(3, 0.2f);
  EXPECT_EQ(FishCount(), 1u);
}

TEST_F(Fish, ThreeInFourLeapRightwardsFromTheLeftOfTheScreen) {
  constexpr int kFish = 800;
  int rightwards = 0;
  float cameraX = hub().GameCameraTransform->position().x;
  float bottomRow = (map().Height - 1) * -kTile;
  for (int i = 0; i < kFish; ++i) {
    spot->CreateFish();
    auto* fish = map().GameMapTransform->children().back()->gameObject().GetComponent<Monster8>();
    ASSERT_NE(fish, nullptr);
    engine::Vec2 velocity = fish->RigidMonster->velocity();
    engine::Vec3 at = fish->transform().position();
    bool right = velocity.x > 0;
    if (right) ++rightwards;
    float across = std::fabs(velocity.x);
    EXPECT_TRUE(across >= 3 && across < 5) << across;
    EXPECT_TRUE(velocity.y >= 6 && velocity.y < 8) << velocity.y;
    float offset = at.x - cameraX;
    EXPECT_TRUE(right ? offset <= 0 && offset > -8 : offset >= 0 && offset < 8) << offset;
    EXPECT_FLOAT_EQ(at.y, bottomRow);
    EXPECT_EQ(fish->_render->flipX, !right);
    EXPECT_EQ(fish->transform().localScale(), (engine::Vec3{0.4f, 0.4f, 1}));
    pool().Recycle(fish->gameObject());
  }
  EXPECT_NEAR(static_cast<float>(rightwards) / kFish, 0.75f, 0.04f);
}

TEST_F(Fish, AFishFollowsItsArcAndNoZoneTouchesIt) {
  spot->CreateFish();
  auto* fish = map().GameMapTransform->children().back()->gameObject().GetComponent<Monster8>();
  ASSERT_NE(fish, nullptr);
  Wake(fish->transform().position().xy(), {40, 40});
  EXPECT_FALSE(fish->IsActive) << "the activation zone does not wake a fish";
  EXPECT_FLOAT_EQ(fish->RigidMonster->gravityScale(), 0.5f);
  float vy = fish->RigidMonster->velocity().y;
  Step(1.0f);
  EXPECT_NEAR(fish->RigidMonster->velocity().y, vy - 0.5f * 9.81f, 0.15f) << "light gravity";
  Step(8.0f);
  EXPECT_TRUE(fish->gameObject().activeInHierarchy()) << "the death zone leaves it alone";
  EXPECT_LT(fish->transform().position().y, (map().Height - 1) * -kTile - 5);
}

}  // namespace
