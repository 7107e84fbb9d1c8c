// The finish of every shipped level with a pole: the hero touches it high or low, slides down,
// walks off to the door; from letting go of the pole to the level-complete screen his body
// never sinks into the ground or a block, and the walk ends with his feet on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "level/Finish.h"
#include "monsters/BossScripts.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"
#include "tools/levelreport/ShippedLevel.h"
#include "ui/GameKey.h"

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

std::vector<ShippedLevel> Levels() {
  return levelreport::FindShippedLevels(kAssets);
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

/// Whether the level ends some other way than at a pole: a Modern boss, the classic boss or
/// the story key.
bool EndsWithoutAPole(const GameHarness& game) {
  const auto& built = game.map().GameMapTransform->children();
  bool modernBoss = std::any_of(built.begin(), built.end(), [](const engine::Transform* child) {
    return child->gameObject().CompareTag(Tags::kBoss);
  });
  auto active = [](const auto* single) {
    return single && single->gameObject().activeInHierarchy();
  };
  return modernBoss || active(BossScripts::Instance) || active(GameKey::Instance);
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
      EXPECT_TRUE(EndsWithoutAPole(game)) << "no pole, no boss and no key";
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
    // Off to the right: the full way to the castle in Classic and Troll, as far as floor and
    // walls allow in Modern.
    if (level.mode != GameMode::Modern) {
      EXPECT_NEAR(feet.x, base.x + 4.3f, 1e-3f);
    }
    EXPECT_GT(feet.x, base.x) << "walked off to the right";
    engine::RaycastHit floor =
        engine::Physics::Raycast({feet.x, feet.y + kTouchMargin}, {0, -1},
                                 kTouchMargin + kStandingGap, game.hero().GroundMask);
    EXPECT_TRUE(floor.collider != nullptr) << "no floor under " << Where(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FinishPole, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return info.param.testName; });

// The table above holds all eighty Modern levels, whose poles stand in their floors.
TEST(FinishPoleLevels, HoldEveryModernLevel) {
  std::vector<ShippedLevel> levels = Levels();
  auto modern = std::count_if(levels.begin(), levels.end(), [](const ShippedLevel& level) {
    return level.mode == GameMode::Modern;
  });
  EXPECT_EQ(modern, 80);
}

}  // namespace
