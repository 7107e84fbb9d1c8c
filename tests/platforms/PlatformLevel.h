#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/player/HeroHarness.h"

namespace platform_testing {

using engine::Vec3;
using Properties = std::vector<std::pair<std::string, std::string>>;

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 20;
// The floor's top: a "physics" box from pixel row 480.
inline constexpr float kFloorTop = 0.16f - 4.8f;
inline constexpr float kPlankHalfHeight = 0.16f;
inline constexpr float kPlankHalfWidth = 0.48f;

/// The pixel point whose world position is (x, y).
inline std::string At(float x, float y, const Properties& props = {}) {
  return testing_support::PointObject((x + 0.16f) * 100, (0.16f - y) * 100, props);
}

/// A pixel rectangle covering the world box from (left, bottom) to (right, top).
inline std::string Box(float left, float bottom, float right, float top) {
  return testing_support::RectObject((left + 0.16f) * 100, (0.16f - top) * 100,
                                     (right - left) * 100, (top - bottom) * 100);
}

/// A Modern level with a long floor, the hero at `heroX` on it, and the given extra layers:
/// the platform tests' scene.
class PlatformScene : public ::testing::Test {
 public:
  void Build(std::vector<std::string> layers, float heroX = 2) {
    layers.push_back(
        testing_support::ObjectLayer("physics", {Box(-1, kFloorTop - 1, 64, kFloorTop)}));
    layers.push_back(testing_support::ObjectLayer("player", {At(heroX, kFloorTop + 0.3f)}));
    auto path =
        game.WriteLevel("platforms.json", testing_support::ModernLevel(kWidth, kHeight, layers));
    game.StartLevel("modern:" + path.string());
  }
  engine::GameObject& Only(const std::string& name) {
    std::vector<engine::GameObject*> built = game.Built(name);
    EXPECT_EQ(built.size(), 1u) << name;
    return *built.at(0);
  }
  Vec3 Where(engine::GameObject& object) { return object.transform().position(); }
  void RunSeconds(float seconds) { game.Run(static_cast<int>(std::lround(seconds * 60))); }
  PlayerController& hero() { return game.hero(); }
  engine::Transform* heroParent() { return hero().transform().parent(); }
  /// Drops the hero onto the top of `plank` and lets him land.
  void StandOn(engine::GameObject& plank, float along = 0) {
    Vec3 top = Where(plank);
    game.PutHero(top.x + along, top.y + kPlankHalfHeight + 0.05f);
    game.Run(12);
  }

  hero_testing::HeroHarness game;
};

}  // namespace platform_testing
