// The finish of every Modern level (and of Classic 1-1, whose pole sets the measure): the hero
// touches the pole high or low, slides down, walks off to the castle; from the touch to the
// level-complete screen his body never sinks into the ground, a block or a platform, and the
// walk ends with his feet on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "level/Finish.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"
#include "tools/levelreport/ShippedLevel.h"

using levelreport::ShippedLevel;
using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

const std::filesystem::path kAssets = PEPPERLOFT_ASSET_DIR;
// Touching counts as overlapping in the physics queries (a skin of 0.01): a hero standing on
// the floor is looked at through a box this much smaller on every side.
constexpr float kTouchMargin = 0.03f;
// How far under his feet the floor may be when the walk has ended.
constexpr float kStandingGap = 0.05f;
// Slide (at most 4 units, one second), pause and walk (2.5 s), with room to spare.
constexpr int kFrameLimit = 5 * 60;

std::vector<ShippedLevel> FinishLevels() {
  std::vector<ShippedLevel> levels;
  for (const ShippedLevel& level : levelreport::FindShippedLevels(kAssets)) {
    if (level.mode == GameMode::Modern || level.spec == "classic:1-1") levels.push_back(level);
  }
  return levels;
}

/// The solid collider the hero's body is inside of, or null (also once the body is off: the
/// hero has gone in at the castle door).
engine::Collider* SunkInto(const PlayerController& hero) {
  engine::Collider* body = hero.IsBig ? hero.BigCenter : hero.SmallCenter;
  if (!body->gameObject().activeInHierarchy()) return nullptr;
  engine::Bounds box = body->bounds();
  engine::Vec2 size{box.size.x - 2 * kTouchMargin, box.size.y - 2 * kTouchMargin};
  return engine::Physics::OverlapBox(box.center, size, 0, hero.GroundMask);
}

bool HasBoss(const GameHarness& game) {
  const auto& built = game.map().GameMapTransform->children();
  return std::any_of(built.begin(), built.end(), [](const engine::Transform* child) {
    return child->gameObject().CompareTag(Tags::kBoss);
  });
}

std::string Where(const GameHarness& game) {
  engine::Vec3 at = game.heroPosition();
  return "the hero's feet at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

class FinishPole : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(FinishPole, SlideAndWalkOffStayOutOfTheGroundAndEndOnTheFloor) {
  const ShippedLevel& level = GetParam();
  // High up the pole and just above its foot: the longest and the shortest slide.
  for (float ratio : {0.9f, 0.25f}) {
    SCOPED_TRACE(level.spec + " touched at " + std::to_string(ratio) + " of the pole");
    GameHarness game(GameOptions().Seeded(testing_support::kBotSeed).Playing(level.spec));
    ASSERT_TRUE(game.started());
    game.Run(2);
    ASSERT_NE(Finish::Instance, nullptr);
    if (!Finish::Instance->gameObject().activeInHierarchy()) {
      // A level without a pole ends at its boss's fall.
      EXPECT_TRUE(HasBoss(game)) << "no pole and no boss";
      return;
    }
    engine::Collider* pole = Finish::Instance->GetComponent<engine::Collider>();
    engine::Vec3 base = Finish::Instance->transform().position();
    game.PutHero(base.x - 0.25f, base.y + ratio * pole->bounds().size.y);
    game.Run(1);
    ASSERT_FALSE(game.hero().IsPlaying) << "the pole was not touched, " << Where(game);

    engine::Collider* sunk = nullptr;
    int looked = 0;
    int frames = game.RunUntil(
        [&] {
          // While he hangs on the pole the tween alone moves him; from the moment he lets go
          // he must be clear of the ground.
          if (!game.hero().PlayerRigid->isKinematic()) {
            sunk = SunkInto(game.hero());
            ++looked;
          }
          return sunk != nullptr || GameHarness::LevelCompleted();
        },
        kFrameLimit);
    ASSERT_EQ(sunk, nullptr) << "inside " << sunk->gameObject().name() << ", " << Where(game);
    ASSERT_GT(frames, 0) << "the level-complete screen never came, " << Where(game);
    // At least the half second at the pole's foot before the walk was looked at.
    EXPECT_GE(looked, 30);

    engine::Vec3 feet = game.heroPosition();
    // Off to the right: the full way in Classic, as far as floor and walls allow in Modern.
    if (level.mode == GameMode::Classic) {
      EXPECT_NEAR(feet.x, base.x + 4.3f, 1e-3f);
    }
    EXPECT_GT(feet.x, base.x) << "walked off to the right";
    engine::RaycastHit floor =
        engine::Physics::Raycast({feet.x, feet.y + kTouchMargin}, {0, -1},
                                 kTouchMargin + kStandingGap, game.hero().GroundMask);
    EXPECT_TRUE(floor.collider != nullptr) << "no floor under " << Where(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FinishPole, ::testing::ValuesIn(FinishLevels()),
                         [](const auto& info) { return info.param.testName; });

// The table above holds all eighty Modern levels and its Classic measure.
TEST(FinishPoleLevels, AreTheModernLevelsAndClassicOneOne) {
  std::vector<ShippedLevel> levels = FinishLevels();
  EXPECT_EQ(levels.size(), 81u);
  EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                          [](const ShippedLevel& level) { return level.spec == "classic:1-1"; }));
}

}  // namespace
