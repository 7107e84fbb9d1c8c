
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/engine_physics/PhysicsTestSupport.h"
#include "tests/support/AllocationCounter.h"

// Every allocation of this test binary is counted (tests/support/AllocationCounter), so a
// test can prove a stretch of code allocates nothing.

namespace engine::test {
namespace {

using AllocationTest = PhysicsTest;

TEST_F(AllocationTest, QueriesAllocateNothingAfterWarmUp) {
  // A small level: polygon ground, blocks, coins, and a moving body.
  GameObject& ground = scene.CreateObject("Ground");
  ground.AddComponent<PolygonCollider>().SetPoints(
      {{0, -2}, {40, -2}, {40, 0}, {25, 0}, {25, 2}, {20, 2}, {20, 0}, {0, 0}});
  for (int i = 0; i < 20; ++i) {
    float x = static_cast<float>(i) * 2.0f;
    MakeBox("Block", {x, 3}, {1, 1}, BodyKind::kStatic, false, kGroundLayer);
    MakeBox("Coin", {x + 1, 4}, {0.5f, 0.5f}, BodyKind::kStatic, true, kCoinLayer);
  }
  GameObject& hero = MakeBox("Hero", {2, 1}, {0.8f, 1.2f}, BodyKind::kDynamic);
  Seconds(0.5f);

  std::vector<RaycastHit> hits;
  std::vector<Collider*> colliders;
  auto runQueries = [&](float shift) {
    // Moving the hero by code makes every query push a pose first.
    hero.transform().SetPosition({2 + shift, 1, 0});
    int seen = 0;
    seen += static_cast<bool>(Physics::Raycast({shift, 10}, {0, -1}, 20));
    seen += Physics::RaycastAll({shift, 10}, {0.3f, -1}, 20, Layers::kAll, hits);
    seen += static_cast<bool>(Physics::BoxCast({shift, 6}, {0.8f, 0.8f}, 0, {0, -1}, 10));
    seen += Physics::BoxCastAll({0, 3.5f}, {1, 1}, 15, {1, 0}, 40, Layers::kAll, hits);
    seen += static_cast<bool>(Physics::CircleCast({shift, 6}, 0.4f, {1, -1}, 10));
    seen += Physics::CircleCastAll({0, 4}, 0.3f, {1, 0}, 40, Layers::kAll, hits);
    seen += Physics::OverlapPoint({shift, -1}) != nullptr;
    seen += Physics::OverlapPointAll({shift, -1}, Layers::kAll, colliders);
    seen += Physics::OverlapBox({shift, 3}, {3, 3}, 0) != nullptr;
    seen += Physics::OverlapBoxAll({shift, 3}, {3, 3}, 30, Layers::kAll, colliders);
    seen += Physics::OverlapCircle({shift, 3}, 2) != nullptr;
    seen += Physics::OverlapCircleAll({shift, 3}, 2, Layers::Bit(kCoinLayer), colliders);
    return seen;
  };
  for (int i = 0; i < 40; ++i) runQueries(static_cast<float>(i));  // warm-up: vectors grow

  long before = testing_support::AllocationCount();
  int seen = 0;
  for (int i = 0; i < 40; ++i) seen += runQueries(static_cast<float>(i) + 0.5f);
  EXPECT_EQ(testing_support::AllocationCount() - before, 0);
  EXPECT_GT(seen, 400) << "the queries must actually hit things";
}

TEST_F(AllocationTest, TheCounterSeesAllocations) {
  long before = testing_support::AllocationCount();
  // Called as functions, the allocation functions cannot be optimised away.
  void* block = ::operator new(64);
  ::operator delete(block);
  std::vector<int> v(100);
  EXPECT_EQ(testing_support::AllocationCount() - before, 2);
}

}  // namespace
}  // namespace engine::test
