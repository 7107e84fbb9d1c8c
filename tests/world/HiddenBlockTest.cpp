// The hidden and bonus blocks: invisible blocks that materialise only when struck from below,
// the ground test under them, and the multi-coin brick's three seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/CaseNames.h"
#include "tests/world/WorldHarness.h"
#include "world/HiddenCoinBox.h"

using world_testing::CellCentre;
using world_testing::kFloorTop;
using world_testing::kFrame;
using world_testing::kTile;
using world_testing::WorldHarness;

namespace {

bool IsTrigger(const BasicBox& block) {
  // A trigger reports contact without stopping anything, which is what lets the hero pass through
  // a block that is still hidden.
  return block.GetComponent<engine::BoxCollider>()->isTrigger();
}

bool IsDrawn(const BasicBox& block) {
  return block.GetComponent<engine::SpriteRenderer>()->enabled();
}

struct LookCase {
  const char* name;
  int column, row;
  bool hidden;
};

class HiddenBlockLook : public ::testing::TestWithParam<LookCase> {
 protected:
  WorldHarness game;
};

TEST_P(HiddenBlockLook, InvisibleKindsStartAsUndrawnTriggers) {
  const LookCase& c = GetParam();
  game.StartFixture("blocks");
  BasicBox* block = game.BlockAt(c.column, c.row);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(IsTrigger(*block), c.hidden);
  EXPECT_EQ(IsDrawn(*block), !c.hidden);
  EXPECT_FALSE(block->IsActived);

  // Revealed by a strike from below, and hidden again when the pool hands it out anew.
  block->PlayerHitBox();
  // The same end state is expected of the bricks that were visible from the start: solid, drawn
  // and showing the used-block image.
  EXPECT_FALSE(IsTrigger(*block));
  EXPECT_TRUE(IsDrawn(*block));
  EXPECT_EQ(block->GetComponent<engine::SpriteRenderer>()->sprite, game.map().ImgBoxActived);
  game.StartFixture("blocks");
  // Fetched again, since the new build may put a different pooled object in this cell.
  block = game.BlockAt(c.column, c.row);
  EXPECT_EQ(IsTrigger(*block), c.hidden);
  EXPECT_FALSE(block->IsActived);
}

INSTANTIATE_TEST_SUITE_P(WorldBlocks, HiddenBlockLook,
                         ::testing::Values(LookCase{"invisible_coin_block", 18, 8, true},
                                           LookCase{"invisible_extra_life", 20, 8, true},
                                           LookCase{"power_up_brick", 16, 8, false},
                                           LookCase{"extra_life_brick", 14, 8, false}),
                         testing_support::CaseName());

struct GroundCase {
  const char* name;
  int column, row;
  /// Strikes are ignored while a block sits right under it.
  bool ignored;
  // Name of the object the block releases, used to count how many were built.
  const char* content;
};

class GroundTest : public ::testing::TestWithParam<GroundCase> {
 protected:
  WorldHarness game;
};

TEST_P(GroundTest, ABlockRightBelowStopsTheStrike) {
  const GroundCase& c = GetParam();
  game.StartFixture("blocks");
  BasicBox* block = game.BlockAt(c.column, c.row);
  ASSERT_NE(block, nullptr);
  // Rows count downwards, so row + 1 is the cell underneath. Without a block there the ignored
  // cases would prove nothing.
  ASSERT_NE(game.BlockAt(c.column, c.row + 1), nullptr) << "the fixture's block underneath";

  block->PlayerHitBox();

  EXPECT_EQ(block->IsActived, !c.ignored);
  EXPECT_EQ(game.CountBuilt(c.content), c.ignored ? 0u : 1u);
  // IsMoving is static, one flag for all blocks. An ignored strike must leave it false, or it
  // would hold up strikes on other blocks as well.
  EXPECT_EQ(BasicBox::IsMoving, !c.ignored);
}

INSTANTIATE_TEST_SUITE_P(
    WorldBlocks, GroundTest,
    ::testing::Values(GroundCase{"invisible_coin_block", 22, 4, true, "CoinBonus"},
                      GroundCase{"power_up_brick", 22, 8, true, "Mushroom"},
                      // The extra-life kinds have no ground test.
                      GroundCase{"invisible_extra_life", 20, 4, false, "MushroomLive"}),
    testing_support::CaseName());

// Through the hero, on the "hidden" fixture.
class WorldHiddenBlockHero : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("hidden");
    game.Run(20);  // land
  }
  WorldHarness game;
};

TEST_F(WorldHiddenBlockHero, WalkingThroughSidewaysLeavesItHidden) {
  BasicBox* block = game.BlockAt(5, 11);
  ASSERT_NE(block, nullptr);
  // One tile past the block's centre is half a tile beyond its right edge, so the hero has to
  // cross the whole cell to get there.
  const float beyond = CellCentre(5, 11).x + kTile;
  game.keys.Press(engine::Key::Right);
  int frames = game.RunUntil([&] { return game.hero().transform().position().x > beyond; }, 240);
  EXPECT_GT(frames, 0) << "the hero did not get past the invisible block";
  EXPECT_FALSE(block->IsActived);
  EXPECT_TRUE(IsTrigger(*block));
  EXPECT_FALSE(IsDrawn(*block));
  EXPECT_EQ(game.hub().Coin, 0);
}

TEST_F(WorldHiddenBlockHero, JumpingIntoItFromBelowRevealsItSolid) {
  BasicBox* block = game.BlockAt(10, 9);
  ASSERT_NE(block, nullptr);
  game.PutHero({CellCentre(10, 9).x, kFloorTop});
  // Lets the hero settle on the floor under the block before he jumps.
  game.Run(10);
  game.keys.Press(engine::Key::Space);
  int frames = game.RunUntil([&] { return block->IsActived; }, 60);
  EXPECT_GT(frames, 0) << "the jump did not strike the invisible block";
  EXPECT_FALSE(IsTrigger(*block));
  EXPECT_TRUE(IsDrawn(*block));
  EXPECT_EQ(game.hub().Coin, 1);
  // This block pays a coin but no score, unlike the multi-coin brick, which adds 200 with each
  // coin.
  EXPECT_EQ(game.hub().Score, 0);
  EXPECT_EQ(game.CountBuilt("CoinBonus"), 1u);
  // Solid now: a second jump stops under it.
  game.keys.Release(engine::Key::Space);
  game.RunUntil([&] { return game.hero()._isGrounded; }, 120);
  game.keys.Press(engine::Key::Space);
  float highestHead = -1e9f;
  // Returning false keeps all 60 frames running, so the peak of the jump is certain to be among
  // the samples.
  game.RunUntil(
      [&] {
        float head = game.hero().transform().position().y + game.hero()._boundsize.y;
        highestHead = std::max(highestHead, head);
        return false;
      },
      60);
  // The block's underside is half a tile below YPosition; 0.03 allows for a slight overlap on
  // contact.
  EXPECT_LE(highestHead, block->YPosition - kTile / 2 + 0.03f);
}

// The multi-coin brick of the blocks fixture, struck again as soon as each bump ends.
class WorldMultiCoin : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("blocks");
    // The cast gives null for any other kind of block, so the assertion below also catches a
    // changed level layout.
    block = dynamic_cast<HiddenCoinBox*>(game.BlockAt(12, 8));
    ASSERT_NE(block, nullptr);
  }
  WorldHarness game;
  HiddenCoinBox* block = nullptr;
};

TEST_F(WorldMultiCoin, PaysEveryStrikeUntilTheFirstAtOrAfterThreeSeconds) {
  struct Strike {
    float timeCount;
    bool spent;
  };
  std::vector<Strike> strikes;
  for (int frame = 0; frame < 600 && !block->IsActived; ++frame) {
    // A strike during a bump would be ignored and recorded as one that did not pay, so the loop
    // waits for the flag to clear.
    if (!BasicBox::IsMoving) {
      // Read before the strike, because it is the time at that moment that decides whether the
      // strike is the last.
      float before = block->_timeCount;
      block->PlayerHitBox();
      strikes.push_back({before, block->IsActived});
    }
    game.Run(1);
  }
  ASSERT_GE(strikes.size(), 3u);
  // Leaves out the last strike, which is checked separately. Writing i + 1 < size avoids
  // subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < strikes.size(); ++i) {
    EXPECT_LT(strikes[i].timeCount, 3.0f) << "strike " << i;
    EXPECT_FALSE(strikes[i].spent) << "strike " << i;
  }
  EXPECT_GE(strikes.back().timeCount, 3.0f);
  EXPECT_TRUE(strikes.back().spent);
  // Every strike paid, the last one included.
  const int n = static_cast<int>(strikes.size());
  EXPECT_EQ(game.hub().Coin, n);
  EXPECT_EQ(game.hub().Score, 200 * n);
  // A strike can only follow the end of the previous bump.
  EXPECT_LE(n, static_cast<int>(3.0f / 0.24f) + 2);
}

struct MarkCase {
  const char* name;
  /// The second strike comes on the last frame before the 3-second mark, or the first at it.
  bool atTheMark;
};

class MultiCoinMark : public WorldMultiCoin, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MultiCoinMark, TheFirstStrikeAtThreeSecondsIsTheLast) {
  const bool atTheMark = GetParam().atTheMark;
  block->PlayerHitBox();
  // For the case just before the mark, one frame is added to the count, which stops the run at
  // about 2.98 s, while the next frame would reach three.
  auto reachesMark = [&] { return block->_timeCount + (atTheMark ? 0 : kFrame) >= 3.0f; };
  ASSERT_GT(game.RunUntil(reachesMark, 400), 0);
  // The first bump must be over, or the second strike would be ignored and neither case would test
  // the time limit.
  ASSERT_FALSE(BasicBox::IsMoving);
  block->PlayerHitBox();
  EXPECT_EQ(block->IsActived, atTheMark);
  EXPECT_EQ(game.hub().Coin, 2) << "the last strike pays too";
  EXPECT_EQ(game.hub().Score, 400);
}

INSTANTIATE_TEST_SUITE_P(WorldBlocks, MultiCoinMark,
                         ::testing::Values(MarkCase{"just_before_three_seconds", false},
                                           MarkCase{"at_three_seconds", true}),
                         testing_support::CaseName());

TEST_F(WorldMultiCoin, TimerStartsAtTheFirstStrikeAndFollowsGameTime) {
  // Four seconds are more than the limit of three, so a timer running from the start of the level
  // would make the first strike the last.
  game.RunSeconds(4.0f);
  block->PlayerHitBox();
  EXPECT_FALSE(block->IsActived) << "the timer ran before the first strike";
  EXPECT_TRUE(block->_isOpen);
  game.Run(90);
  // 90 frames are 1.5 s, counted from the strike and not from the four seconds before it.
  EXPECT_NEAR(block->_timeCount, 90 * kFrame, 1e-4f);
}

TEST_F(WorldMultiCoin, AStrikeDuringItsOwnBumpIsIgnored) {
  block->PlayerHitBox();
  // Three frames are 0.05 s, well inside the bump, so the second strike must add neither a coin
  // nor another CoinBonus.
  game.Run(3);
  block->PlayerHitBox();
  EXPECT_EQ(game.hub().Coin, 1);
  EXPECT_EQ(game.CountBuilt("CoinBonus"), 1u);
}

}  // namespace
