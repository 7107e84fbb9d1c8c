#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::TweenEngine;

constexpr float kFrame = 0.05f;

struct Tweens {
  engine::Scene scene;
  TweenEngine engine{scene};
  std::vector<engine::Transform*> targets;

  explicit Tweens(uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) targets.push_back(&scene.CreateObject("t").transform());
  }
  /// One tween per target; with `staggered` they end one frame apart, else all in one pass.
  void StartAll(bool staggered) {
    for (size_t i = 0; i < targets.size(); ++i) {
      float seconds = staggered ? kFrame * static_cast<float>(i + 1) : 4 * kFrame;
      engine::Tween::MoveX(*targets[i], 1, seconds);
    }
  }
  void RunUntilIdle() {
    for (int i = 0; i < 1000 && engine.activeCount() > 0; ++i) scene.Frame(kFrame);
  }
};

TEST(TweenAllocation, AFreshEnginesFirstTweensAllocateNothing) {
  Tweens tweens(TweenEngine::kInitialSlots);
  const long before = testing_support::AllocationCount();
  tweens.StartAll(true);
  tweens.RunUntilIdle();
  EXPECT_EQ(testing_support::AllocationCount() - before, 0);
  EXPECT_EQ(tweens.engine.activeCount(), 0u);
}

// Slots made in play, then more tweens ending together than ever before: the lists of free
// slots must not grow in the middle of a steady level.
TEST(TweenAllocation, EndingEveryTweenInOnePassAfterGrowingAllocatesNothing) {
  Tweens tweens(TweenEngine::kInitialSlots + 3);
  tweens.StartAll(true);  // three slots beyond the first ones, freed one at a time
  tweens.RunUntilIdle();
  const long before = testing_support::AllocationCount();
  for (int round = 0; round < 3; ++round) {
    tweens.StartAll(false);
    tweens.RunUntilIdle();
  }
  EXPECT_EQ(testing_support::AllocationCount() - before, 0);
  EXPECT_EQ(tweens.engine.activeCount(), 0u);
}

}  // namespace
