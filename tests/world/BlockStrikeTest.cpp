// Strikes on the blocks of the "blocks" fixture, called as the hero's head check calls them:
// the bump and its lock, the brick's break, the released content, the pay, and what a struck
// block does to a coin or a monster standing on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/input/Key.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/MonsterBase.h"
#include "tests/support/CaseNames.h"
#include "tests/world/WorldHarness.h"
#include "world/Coin.h"

using world_testing::CellCentre;
using world_testing::kFrame;
using world_testing::WorldHarness;

namespace {

// The blocks fixture: every kind in row 8.
constexpr int kRow = 8;
constexpr int kBrick = 2;
constexpr int kPlain = 4;  // a coin rests on it
constexpr int kCoinBox = 6;
constexpr int kMushroomBox = 8;
constexpr int kStarBox = 10;
constexpr int kHiddenCoinBox = 12;
constexpr int kLifeBrick = 14;
constexpr int kMushroomHiddenBox = 16;
constexpr int kCoinBoxHidden = 18;
constexpr int kLifeHidden = 20;

// Everything a block may release.
const std::vector<std::string> kContents{"CoinBonus", "Mushroom", "MushroomLive", "FireItem",
                                         "Star"};

int SortingOrder(const BasicBox& block) {
  return block.GetComponent<engine::SpriteRenderer>()->sortingOrder;
}

float Height(const BasicBox& block) {
  return block.transform().position().y;
}

class WorldBlockStrike : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("blocks");
    ASSERT_FALSE(BasicBox::IsMoving);
  }
  BasicBox& Block(int column) {
    BasicBox* block = game.BlockAt(column, kRow);
    EXPECT_NE(block, nullptr) << "no block at column " << column;
    return *block;
  }
  /// Runs until no bump runs; the frames it took.
  int RunUntilSettled() {
    return game.RunUntil([] { return !BasicBox::IsMoving; }, 120);
  }
  size_t ContentCount() {
    size_t count = 0;
    for (const std::string& name : kContents) count += game.CountBuilt(name);
    return count;
  }

  WorldHarness game;
};

TEST_F(WorldBlockStrike, BumpRisesUndershootsSettlesAndReleasesTheLock) {
  BasicBox& block = Block(kPlain);
  const float rest = block.YPosition;
  ASSERT_FLOAT_EQ(rest, CellCentre(kPlain, kRow).y);

  block.PlayerHitBox();
  EXPECT_TRUE(BasicBox::IsMoving);
  EXPECT_EQ(SortingOrder(block), 1);
  float highest = rest;
  float lowest = rest;
  int frames = game.RunUntil(
      [&] {
        highest = std::max(highest, Height(block));
        lowest = std::min(lowest, Height(block));
        return !BasicBox::IsMoving;
      },
      60);

  // Each leg of the chain ends on its end value: 0.3 up, 0.01 under the rest, then the rest.
  EXPECT_NEAR(highest, rest + 0.3f, 1e-4f);
  EXPECT_NEAR(lowest, rest - 0.01f, 1e-4f);
  EXPECT_FLOAT_EQ(Height(block), rest);
  EXPECT_EQ(SortingOrder(block), 0);
  // 0.24 s of tweens; a chained leg starts on the frame after the previous one ended.
  EXPECT_GE(frames * kFrame, 0.24f - 1e-4f);
  EXPECT_LE(frames * kFrame, 0.24f + 4 * kFrame);
}

struct LockedCase {
  const char* name;
  int column;
  /// Turns spent and releases `content` even though it cannot bump.
  bool spends;
  const char* content;
};

class StrikeWhileAnotherBumps : public WorldBlockStrike,
                                public ::testing::WithParamInterface<LockedCase> {};

TEST_P(StrikeWhileAnotherBumps, OnlyContentBlocksReactAndNoneMoves) {
  const LockedCase& c = GetParam();
  // The brick has nothing on it: its bump collects nothing.
  Block(kBrick).PlayerHitBox();
  ASSERT_TRUE(BasicBox::IsMoving);
  BasicBox& struck = Block(c.column);
  const float rest = Height(struck);
  const int coins = game.hub().Coin;

  struck.PlayerHitBox();

  EXPECT_EQ(struck.IsActived, c.spends);
  if (c.content) {
    EXPECT_EQ(game.CountBuilt(c.content), 1u);
    EXPECT_EQ(ContentCount(), 1u);
  } else {
    EXPECT_EQ(ContentCount(), 0u);
  }
  float furthest = 0;
  RunUntilSettled();
  game.RunUntil(
      [&] {
        furthest = std::max(furthest, std::abs(Height(struck) - rest));
        return false;
      },
      20);
  EXPECT_EQ(furthest, 0.0f) << "the struck block bumped";
  if (!c.spends) {
    EXPECT_EQ(game.hub().Coin, coins) << "a locked block paid";
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorldBlocks, StrikeWhileAnotherBumps,
    ::testing::Values(LockedCase{"plain_block", kPlain, false, nullptr},
                      LockedCase{"coin_block", kCoinBox, false, nullptr},
                      LockedCase{"multi_coin_brick", kHiddenCoinBox, false, nullptr},
                      LockedCase{"power_up_block", kMushroomBox, true, "Mushroom"},
                      LockedCase{"star_block", kStarBox, true, "Star"},
                      LockedCase{"extra_life_brick", kLifeBrick, true, "MushroomLive"},
                      LockedCase{"power_up_brick", kMushroomHiddenBox, true, "Mushroom"},
                      LockedCase{"invisible_coin_block", kCoinBoxHidden, true, "CoinBonus"},
                      LockedCase{"invisible_extra_life", kLifeHidden, true, "MushroomLive"}),
    testing_support::CaseName());

struct ContentCase {
  const char* name;
  int column;
  bool big;
  const char* content;
  /// Spent by its first strike (the multi-coin brick is not).
  bool spends;
};

class StrikeReleases : public WorldBlockStrike,
                       public ::testing::WithParamInterface<ContentCase> {};

TEST_P(StrikeReleases, TheContentAtTheBlockAndBumps) {
  const ContentCase& c = GetParam();
  game.hero().IsBig = c.big;
  BasicBox& block = Block(c.column);

  block.PlayerHitBox();

  ASSERT_EQ(game.CountBuilt(c.content), 1u);
  EXPECT_EQ(ContentCount(), 1u);
  engine::Vec2 at = game.Built(c.content)[0]->transform().position().xy();
  EXPECT_FLOAT_EQ(at.x, CellCentre(c.column, kRow).x);
  EXPECT_EQ(block.IsActived, c.spends);
  if (c.spends) {
    EXPECT_EQ(block.GetComponent<engine::SpriteRenderer>()->sprite, game.map().ImgBoxActived);
  }
  // A big hero bumps these blocks: none of them is a breakable brick.
  EXPECT_TRUE(BasicBox::IsMoving);
  RunUntilSettled();
  EXPECT_TRUE(block.gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(Height(block), block.YPosition);
}

INSTANTIATE_TEST_SUITE_P(
    WorldBlocks, StrikeReleases,
    ::testing::Values(
        ContentCase{"power_up_block_small_hero", kMushroomBox, false, "Mushroom", true},
        ContentCase{"power_up_block_big_hero", kMushroomBox, true, "FireItem", true},
        ContentCase{"power_up_brick_small_hero", kMushroomHiddenBox, false, "Mushroom", true},
        ContentCase{"power_up_brick_big_hero", kMushroomHiddenBox, true, "FireItem", true},
        ContentCase{"star_block_small_hero", kStarBox, false, "Star", true},
        ContentCase{"star_block_big_hero", kStarBox, true, "Star", true},
        ContentCase{"extra_life_brick", kLifeBrick, true, "MushroomLive", true},
        ContentCase{"invisible_extra_life", kLifeHidden, false, "MushroomLive", true},
        ContentCase{"coin_block", kCoinBox, true, "CoinBonus", true},
        ContentCase{"invisible_coin_block", kCoinBoxHidden, false, "CoinBonus", true},
        ContentCase{"multi_coin_brick", kHiddenCoinBox, false, "CoinBonus", false}),
    testing_support::CaseName());

struct PayCase {
  const char* name;
  int column;
  /// Paid at the strike, and in all once 0.25 s have passed.
  int coinsAtOnce, pointsAtOnce, coins, points;
  /// The floating score, how far above the block's centre it appears ("" for none).
  const char* text;
  float textHeight;
};

class StrikePays : public WorldBlockStrike, public ::testing::WithParamInterface<PayCase> {};

TEST_P(StrikePays, CoinsAndPoints) {
  const PayCase& c = GetParam();
  BasicBox& block = Block(c.column);
  block.PlayerHitBox();
  EXPECT_EQ(game.hub().Coin, c.coinsAtOnce);
  EXPECT_EQ(game.hub().Score, c.pointsAtOnce);

  game.RunSeconds(0.25f);
  EXPECT_EQ(game.hub().Coin, c.coins);
  EXPECT_EQ(game.hub().Score, c.points);
  auto scores = game.Scores();
  if (*c.text == '\0') {
    EXPECT_TRUE(scores.empty());
    return;
  }
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].text, c.text);
  // The score rises from where it appeared, at most 0.3 units.
  engine::Vec2 from = CellCentre(c.column, 8) + engine::Vec2{0, c.textHeight};
  EXPECT_FLOAT_EQ(scores[0].position.x, from.x);
  EXPECT_GE(scores[0].position.y, from.y - 1e-4f);
  EXPECT_LE(scores[0].position.y, from.y + 0.3f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    WorldBlocks, StrikePays,
    ::testing::Values(PayCase{"coin_block_pays_after_a_fifth", kCoinBox, 0, 0, 1, 100, "100", 0.5f},
                      PayCase{"invisible_coin_block_no_points", kCoinBoxHidden, 1, 0, 1, 0, "", 0},
                      PayCase{"multi_coin_brick", kHiddenCoinBox, 1, 200, 1, 200, "200", 0.3f}),
    testing_support::CaseName());

TEST_F(WorldBlockStrike, CoinBlockPaysNotBeforeAFifthOfASecond) {
  Block(kCoinBox).PlayerHitBox();
  game.Run(11);  // 0.183 s
  EXPECT_EQ(game.hub().Coin, 0);
  game.Run(2);  // 0.217 s
  EXPECT_EQ(game.hub().Coin, 1);
  EXPECT_EQ(game.hub().Score, 100);
}

TEST_F(WorldBlockStrike, SpentCoinBlockIgnoresAnotherStrike) {
  BasicBox& block = Block(kCoinBox);
  block.PlayerHitBox();
  RunUntilSettled();
  game.RunSeconds(0.3f);
  ASSERT_TRUE(block.IsActived);
  const int coins = game.hub().Coin;
  const int points = game.hub().Score;
  const size_t popped = game.CountBuilt("CoinBonus");

  block.PlayerHitBox();
  EXPECT_FALSE(BasicBox::IsMoving);
  game.RunSeconds(0.3f);
  EXPECT_EQ(game.hub().Coin, coins);
  EXPECT_EQ(game.hub().Score, points);
  EXPECT_EQ(game.CountBuilt("CoinBonus"), popped);
}

struct BreakCase {
  const char* name;
  bool big;
};

class BrickStrike : public WorldBlockStrike, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BrickStrike, BreaksOnlyUnderABigHero) {
  const bool big = GetParam().big;
  game.hero().IsBig = big;
  BasicBox& brick = Block(kBrick);
  ASSERT_EQ(brick.gameObject().name(), "5");

  brick.PlayerHitBox();
  // A break does not take the bump lock.
  EXPECT_EQ(BasicBox::IsMoving, !big);
  game.RunSeconds(0.4f);

  EXPECT_EQ(brick.gameObject().activeInHierarchy(), !big);
  EXPECT_EQ(game.BlockAt(kBrick, kRow) == nullptr, big);
  EXPECT_EQ(game.hub().Score, big ? 20 : 0);
  EXPECT_EQ(game.ShowsScore("20"), big);
  EXPECT_EQ(game.CountBuilt("BrickBreakEffect"), big ? 1u : 0u);
  EXPECT_FALSE(BasicBox::IsMoving);
}

INSTANTIATE_TEST_SUITE_P(WorldBlocks, BrickStrike,
                         ::testing::Values(BreakCase{"small_hero_bumps", false},
                                           BreakCase{"big_hero_breaks", true}),
                         testing_support::CaseName());

TEST_F(WorldBlockStrike, BreakEndReleasesTheLockOfABumpThatStartedDuringIt) {
  game.hero().IsBig = true;
  BasicBox& brick = Block(kBrick);
  BasicBox& plain = Block(kPlain);
  brick.PlayerHitBox();
  ASSERT_FALSE(BasicBox::IsMoving);
  game.Run(1);
  plain.PlayerHitBox();
  ASSERT_TRUE(BasicBox::IsMoving) << "the breaking brick kept another block from bumping";

  game.RunUntil([&] { return !brick.gameObject().activeInHierarchy(); }, 30);
  EXPECT_FALSE(BasicBox::IsMoving);
  EXPECT_NE(Height(plain), plain.YPosition) << "the plain block should still be bumping";
}

TEST_F(WorldBlockStrike, NewLevelReleasesTheLockOfABumpInProgress) {
  Block(kPlain).PlayerHitBox();
  ASSERT_TRUE(BasicBox::IsMoving);
  game.StartFixture("blocks");
  EXPECT_FALSE(BasicBox::IsMoving);
  // The new level's blocks rest where the builder put them.
  game.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Height(Block(kPlain)), CellCentre(kPlain, kRow).y);
}

TEST_F(WorldBlockStrike, BumpCollectsTheCoinOnTheBlockForACoinAndNoPoints) {
  engine::GameObject* coinObject = game.AtCell(kPlain, kRow - 1);
  ASSERT_NE(coinObject, nullptr);
  Coin* coin = coinObject->GetComponent<Coin>();
  ASSERT_NE(coin, nullptr);

  Block(kPlain).PlayerHitBox();
  game.RunSeconds(0.12f);  // past the top of the bump
  EXPECT_EQ(game.hub().Coin, 1);
  EXPECT_EQ(game.hub().Score, 0);
  EXPECT_FALSE(coinObject->GetComponent<engine::CircleCollider>()->enabled());
  EXPECT_EQ(coinObject->GetComponentInChildren<engine::SpriteAnimator>()->currentClip(), "Hide");
  // Gone once "Hide" has played; the second look at the end of the bump found nothing more.
  game.RunSeconds(0.5f);
  EXPECT_FALSE(coinObject->activeInHierarchy());
  EXPECT_EQ(game.hub().Coin, 1);
}

// Through the hero: he jumps from the floor straight under the block.
struct HeadCase {
  const char* name;
  int column;
  bool big;
  /// The block is still there afterwards.
  bool stays;
  int coins, points;
};

class HeroHeadStrike : public WorldBlockStrike, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeroHeadStrike, JumpingUnderTheBlock) {
  const HeadCase& c = GetParam();
  if (c.big) game.hero().SetBig();
  game.PutHero({CellCentre(c.column, kRow).x, world_testing::kFloorTop});
  game.Run(10);
  BasicBox& block = Block(c.column);
  game.keys.Press(engine::Key::Space);
  game.RunSeconds(1.0f);
  game.keys.Release(engine::Key::Space);
  EXPECT_EQ(block.gameObject().activeInHierarchy(), c.stays);
  EXPECT_EQ(game.hub().Coin, c.coins);
  EXPECT_EQ(game.hub().Score, c.points);
  EXPECT_FALSE(BasicBox::IsMoving);
  if (c.stays) {
    EXPECT_FLOAT_EQ(Height(block), block.YPosition);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorldBlocks, HeroHeadStrike,
    ::testing::Values(HeadCase{"small_hero_bumps_the_brick", kBrick, false, true, 0, 0},
                      HeadCase{"big_hero_breaks_the_brick", kBrick, true, false, 0, 20},
                      HeadCase{"coin_block_pays_once", kCoinBox, false, true, 1, 100},
                      HeadCase{"big_hero_bumps_the_coin_block", kCoinBox, true, true, 1, 100}),
    testing_support::CaseName());

// What CheckCoinAbove finds over the brick, placed by hand: only the first collider up the
// ray from the block's centre counts, and the ray is one tile long.
struct AboveCase {
  const char* name;
  /// Heights above the block's centre: of the coin's centre, and of the monster's feet
  /// (negative: not there).
  float coinCentre;
  float monsterFeet;
  bool coinTaken;
  bool monsterKilled;
};

class ThingsAbove : public WorldBlockStrike, public ::testing::WithParamInterface<AboveCase> {
 protected:
  MonsterBase* PlaceMonster(float feet) {
    engine::Vec2 centre = CellCentre(kBrick, kRow);
    engine::GameObject& monster = game.Spawn("Monster1", centre + engine::Vec2{0, feet + 1});
    auto* body = monster.GetComponentInChildren<engine::Collider>();
    float bottom = body->bounds().min().y;
    engine::Vec3 p = monster.transform().position();
    p.y += centre.y + feet - bottom;
    monster.transform().SetPosition(p);
    return monster.GetComponent<MonsterBase>();
  }
};

TEST_P(ThingsAbove, OnlyTheFirstColliderWithinATileCounts) {
  const AboveCase& c = GetParam();
  engine::Vec2 centre = CellCentre(kBrick, kRow);
  Coin* coin = nullptr;
  if (c.coinCentre >= 0) {
    coin = game.Spawn("Coin", centre + engine::Vec2{0, c.coinCentre}).GetComponent<Coin>();
  }
  MonsterBase* monster = c.monsterFeet >= 0 ? PlaceMonster(c.monsterFeet) : nullptr;

  Block(kBrick).CheckCoinAbove();

  if (coin) {
    EXPECT_EQ(!coin->GetComponent<engine::CircleCollider>()->enabled(), c.coinTaken);
    EXPECT_EQ(game.hub().Coin, c.coinTaken ? 1 : 0);
  }
  if (monster) {
    EXPECT_EQ(!monster->IsLive, c.monsterKilled);
    // The knock-off kill pays its own 30 points; a coin taken this way pays none.
    EXPECT_EQ(game.hub().Score, c.monsterKilled ? 30 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorldBlocks, ThingsAbove,
    ::testing::Values(AboveCase{"coin_on_the_block", 0.56f, -1, true, false},
                      AboveCase{"monster_on_the_block", -1, 0.28f, false, true},
                      AboveCase{"monster_standing_on_a_coin", 0.5f, 0.45f, true, false},
                      AboveCase{"coin_over_a_monster", 0.75f, 0.28f, false, true},
                      AboveCase{"coin_beyond_a_tile", 0.8f, -1, false, false},
                      AboveCase{"monster_beyond_a_tile", -1, 0.6f, false, false}),
    testing_support::CaseName());

}  // namespace
