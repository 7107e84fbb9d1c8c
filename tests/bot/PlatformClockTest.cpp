#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "platforms/platform_base.h"
#include "platforms/platform_vertical.h"
#include "platforms/platform_zigzag.h"
#include "player/PlayerController.h"
#include "tests/bot/BotRun.h"
#include "tools/bot/PlatformClock.h"

using bot_testing::BotRun;

namespace {

// Frames the forecast is checked over: longer than any platform's round trip in the fixture.
constexpr int kCheckedFrames = bot::PlatformClock::kHorizonFrames;
// The forecast follows each platform as its own code moves it, step by step: it may differ
// only by rounding.
constexpr float kTolerance = 1e-3f;

engine::Vec2 TopCentre(engine::Collider& collider) {
  engine::Bounds bounds = collider.bounds();
  return {bounds.center.x, bounds.max().y};
}

std::string KindOf(const engine::Collider& collider) {
  const engine::GameObject& object = collider.gameObject();
  if (object.GetComponent<platform_zigzag>()) return "zigzag";
  if (object.GetComponent<platform_vertical>()) return "vertical";
  return "horizontal";
}

// Every platform that moves on its own, seen once and then followed for seven seconds: where
// the clock said each would be at every frame is where it was. The fixture holds both shuttle
// radii, a lift and a multiple lift, the zigzag lift and both motor platforms (which start
// leftwards), all out of the idle hero's way.
TEST(PlatformClock, ForeseesWhereEveryKindOfPlatformWillBe) {
  engine::VirtualInput idle;
  BotRun run(idle, testing_support::FixtureLevel("bot", "platform_kinds", "modern"),
             testing_support::kBotSeed);
  ASSERT_TRUE(run.started());
  // Past the platforms' first frame, where a lift takes its path from where it stands.
  for (int frame = 0; frame < 5; ++frame) run.Frame();
  bot::PlatformClock clock;
  clock.Look(run.hero().transform().position().xy(), 12.0f, run.hero().GroundMask);
  ASSERT_EQ(clock.count(), 7);
  std::multiset<std::string> kinds;
  std::vector<std::vector<engine::Vec2>> forecast(static_cast<size_t>(clock.count()));
  for (int plank = 0; plank < clock.count(); ++plank) {
    kinds.insert(KindOf(*clock.collider(plank)));
    for (int frame = 0; frame <= kCheckedFrames; ++frame) {
      forecast[static_cast<size_t>(plank)].push_back(clock.TopAt(plank, frame));
    }
  }
  EXPECT_EQ(kinds, (std::multiset<std::string>{"horizontal", "horizontal", "horizontal",
                                               "horizontal", "vertical", "vertical", "zigzag"}));
  for (int frame = 1; frame <= kCheckedFrames; ++frame) {
    run.Frame();
    for (int plank = 0; plank < clock.count(); ++plank) {
      engine::Vec2 actual = TopCentre(*clock.collider(plank));
      engine::Vec2 foreseen = forecast[static_cast<size_t>(plank)][static_cast<size_t>(frame)];
      ASSERT_NEAR(actual.x, foreseen.x, kTolerance)
          << KindOf(*clock.collider(plank)) << " platform " << plank << " at frame " << frame;
      ASSERT_NEAR(actual.y, foreseen.y, kTolerance)
          << KindOf(*clock.collider(plank)) << " platform " << plank << " at frame " << frame;
    }
  }
  EXPECT_EQ(run.outcome().deaths, 0);
}

}  // namespace
