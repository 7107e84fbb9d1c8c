/*
 * Exercises the object pool against a real scene: building instances ahead, handing them out
 * placed and active, taking them back, and reusing them without touching the heap. The fixture
 * registers one template whose objects carry a PlaceProbe, so the tests can read where and how
 * often an instance was enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Templates.h"
#include "tests/support/AllocationCounter.h"

using engine::GameObject;
using engine::ObjectPool;
using engine::Scene;
using engine::Templates;
using engine::Vec3;

namespace {

// Records the position it was enabled at, to prove the pool places objects before activating.
struct PlaceProbe : engine::Component {
  Vec3 enabledAt{};
  // Counts activations, which tells a real reuse from instances that were merely built or parked.
  int enables = 0;
  void OnEnable() override {
    enabledAt = transform().position();
    ++enables;
  }
};

// The scene is declared before the pool, so it is built first and destroyed last; the pool is
// constructed on it.
class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    Templates::Register("Probe", [](Scene& scene) -> GameObject& {
      // Built inactive, so OnEnable does not fire before Spawn has set the position. The name
      // "built" gives way to the template's name on a spawned instance.
      GameObject& object = scene.CreateObject("built", nullptr, false);
      object.AddComponent<PlaceProbe>();
      return object;
    });
  }
  // Registration goes through static calls, not through the fixture, so it has to be undone after
  // each test.
  void TearDown() override { Templates::Clear(); }
  Scene scene;
  ObjectPool pool{scene};
};

TEST_F(Pool, SpawnPlacesThenActivatesAndReusesRecycledInstances) {
  pool.CreatePool("Probe", 2);
  EXPECT_EQ(pool.parkedCount("Probe"), 2u);
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  GameObject* first = pool.Spawn("Probe", &parent.transform(), Vec3{1, 2, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Probe");
  EXPECT_TRUE(first->activeInHierarchy());
  auto* probe = first->GetComponent<PlaceProbe>();
  // The local position (1, 2) under a parent at (10, 0) gives the world position (11, 2), already
  // valid when OnEnable ran.
  EXPECT_FLOAT_EQ(probe->enabledAt.x, 11);
  EXPECT_FLOAT_EQ(probe->enabledAt.y, 2);

  // Leaves a rotation behind, so that the next Spawn has something to reset.
  first->transform().SetLocalEulerAngles({0, 0, 30});
  pool.Recycle(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.parkedCount("Probe"), 2u);
  pool.Recycle(*first);  // already parked: nothing happens
  EXPECT_EQ(pool.parkedCount("Probe"), 2u);

  GameObject* again = pool.Spawn("Probe");
  EXPECT_EQ(again, first) << "the last recycled instance comes back first";
  EXPECT_FLOAT_EQ(again->transform().localEulerAngles().z, 0) << "identity rotation";
  // One activation for each Spawn; filling the pool and recycling added none.
  EXPECT_EQ(probe->enables, 2);
}

TEST_F(Pool, EmptyPoolBuildsMoreAndUnknownTemplateGivesNothing) {
  // No CreatePool came before, so each call has to build its instance.
  for (int i = 0; i < 5; ++i) EXPECT_NE(pool.Spawn("Probe"), nullptr);
  EXPECT_EQ(pool.spawnedCount("Probe"), 5u);
  EXPECT_EQ(pool.Spawn("NoSuchTemplate"), nullptr);
}

TEST_F(Pool, NoAllocationAfterWarmUp) {
  GameObject& parent = scene.CreateObject("parent");
  pool.CreatePool("Probe", 8);
  std::vector<GameObject*> live;
  // Keeps the test's own vector from allocating inside the measured rounds.
  live.reserve(8);
  auto cycle = [&] {
    for (int i = 0; i < 8; ++i) {
      live.push_back(pool.Spawn("Probe", &parent.transform(), Vec3{float(i), 0, 0}));
    }
    for (GameObject* object : live) pool.Recycle(*object);
    live.clear();
  };
  cycle();  // warm-up: the parent's child list and the start queue reach their size
  scene.Frame(1.0f / 60);
  cycle();
  scene.Frame(1.0f / 60);
  long before = testing_support::AllocationCount();
  for (int round = 0; round < 100; ++round) cycle();
  EXPECT_EQ(testing_support::AllocationCount() - before, 0);
}

}  // namespace
