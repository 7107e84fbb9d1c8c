#include <gtest/gtest.h>

#include <string>

#include "player/PlayerController.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CaseNames.h"
#include "tests/support/GameHarness.h"

namespace {

// The objects built with the level have had their first frame.
constexpr int kWarmUpFrames = 60;
// Well inside every level's time limit, with the hub's first and later checkpoints, countdown
// ticks, moving platforms, saws and monsters on the way.
constexpr int kSteadyFrames = 20 * 60;

class SteadyPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(SteadyPlay, FramesOfABuiltLevelAllocateNothing) {
  testing_support::GameHarness harness;
  ASSERT_TRUE(harness.game().StartLevel(GetParam()));
  harness.Run(kWarmUpFrames);
  const long before = testing_support::AllocationCount();
  harness.Run(kSteadyFrames);
  EXPECT_EQ(testing_support::AllocationCount() - before, 0);
  // The frames were of play, not of a death or a popup.
  ASSERT_NE(PlayerController::Instance, nullptr);
  EXPECT_TRUE(PlayerController::Instance->IsPlaying);
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyPlay,
                         // Levels whose hero can stand at the start that long without being killed.
                         ::testing::Values("classic:1-4", "troll:1", "modern:2", "modern:3",
                                           "modern:5"),
                         [](const auto& info) { return testing_support::TestNameOf(info.param); });

}  // namespace
