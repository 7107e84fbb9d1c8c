// The collectibles: coins, the coin out of a block, the power-ups rising out of their block,
// walking, bouncing, and what each does when collected. Items are spawned and started as the
// spawning services do (spawn at the block's centre, then Init).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/input/Key.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "platforms/TienProtect.h"
#include "tests/support/CaseNames.h"
#include "tests/world/WorldHarness.h"
#include "world/Coin.h"
#include "world/CoinBonus.h"
#include "world/ItemMove.h"
#include "world/ItemMove2.h"
#include "world/Mushroom.h"
#include "world/Star.h"

using world_testing::CellCentre;
using world_testing::kFloorTop;
using world_testing::kFrame;
using world_testing::kTile;
using world_testing::WorldHarness;

namespace {

// Half the height of a power-up's collider: it rests this far above what it stands on.
constexpr float kItemHalf = 0.25f;
// In units per second: the tests multiply it by a frame count and kFrame to get the distance an
// item should cover.
constexpr float kWalkSpeed = 2.0f;

float X(const engine::GameObject& item) {
  return item.transform().position().x;
}
float Y(const engine::GameObject& item) {
  return item.transform().position().y;
}
// Dereferences without a check, so the item must carry a Rigidbody.
engine::Rigidbody& Body(const engine::GameObject& item) {
  return *item.GetComponent<engine::Rigidbody>();
}
// The item must carry a collider: the coin out of a block has none, so its test looks the
// component up itself.
engine::Collider& Shape(const engine::GameObject& item) {
  return *item.GetComponent<engine::Collider>();
}
int Order(const engine::GameObject& item) {
  return item.GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder;
}

// --- Rising out of a block ------------------------------------------------------------------

struct RiseCase {
  const char* name;
  const char* item;
  /// Walks once risen (the fire item stays where it rose).
  bool walks;
  // Set for the star, which is still hopping when the others have come to rest, so the landing
  // checks are skipped for it.
  bool bounces;
};

class PowerUpRise : public ::testing::TestWithParam<RiseCase> {
 protected:
  void SetUp() override { game.StartFixture("blocks"); }
  /// Spawns the item at the block's centre and starts it, as the spawning services do.
  engine::GameObject& Release(int column) {
    engine::GameObject& item = game.Spawn(GetParam().item, CellCentre(column, 8));
    // The component found decides how the item starts. Walking mushrooms rise through Init and the
    // fire item through Init2; an item without a Mushroom is taken to be a star.
    if (auto* mushroom = item.GetComponent<Mushroom>()) {
      if (GetParam().walks) {
        mushroom->Init();
      } else {
        mushroom->Init2();
      }
    } else {
      item.GetComponent<Star>()->Init();
    }
    return item;
  }
  // Null when the item has no such component. The rows with `walks` set dereference the result,
  // and the star's row is one of them, so it too must be found as an ItemMove.
  engine::Component* Mover(engine::GameObject& item) { return item.GetComponent<ItemMove>(); }
  WorldHarness game;
};

TEST_P(PowerUpRise, RisesATileBehindTheBlockThenComesAlive) {
  const RiseCase& c = GetParam();
  const engine::Vec2 block = CellCentre(8, 8);
  engine::GameObject& item = Release(8);

  // Checked before any frame runs: Init alone has to lift the item 0.1 above the block's centre,
  // put it behind the block and switch off its collider, gravity and walking.
  EXPECT_FLOAT_EQ(Y(item), block.y + 0.1f);
  EXPECT_EQ(Order(item), -1);
  EXPECT_FALSE(Shape(item).enabled());
  EXPECT_EQ(Body(item).gravityScale(), 0.0f);
  if (c.walks) {
    EXPECT_FALSE(Mover(item)->enabled());
  }

  // The collider coming on marks the end of the rise. The wait gives up after 60 frames.
  int frames = game.RunUntil([&] { return Shape(item).enabled(); }, 60);
  // The end is seen only at whole frames, hence the tolerance of a frame and a half around 0.3 s.
  EXPECT_NEAR(frames * kFrame, 0.3f, 1.5f * kFrame);
  // The rise is a full tile counted from the raised start, not from the block's centre, and goes
  // straight up.
  EXPECT_NEAR(Y(item), block.y + 0.1f + kTile, 1e-4f);
  EXPECT_FLOAT_EQ(X(item), block.x);
  EXPECT_EQ(Order(item), 1);
  EXPECT_EQ(Body(item).gravityScale(), 1.0f);
  if (c.walks) {
    EXPECT_TRUE(Mover(item)->enabled());
  }

  // Mushrooms land on the block; walkers then head right at their speed, the fire item stays.
  // (The star bounces instead: see the walking tests.)
  if (c.bounces) return;
  // Time to drop from kTile + 0.1 above the block's centre to the resting height of kTile / 2 +
  // 0.25, a fall of kTile / 2 - 0.15.
  game.RunSeconds(0.5f);
  EXPECT_NEAR(Y(item), block.y + kTile / 2 + kItemHalf, 0.03f);
  // Measured only after the landing, so that the 30 frames are plain walking: 2 * 30 * kFrame to
  // the right, or nothing for the fire item.
  float x = X(item);
  game.Run(30);
  EXPECT_NEAR(X(item) - x, c.walks ? kWalkSpeed * 30 * kFrame : 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(WorldItems, PowerUpRise,
                         ::testing::Values(RiseCase{"growth_mushroom", "Mushroom", true, false},
                                           RiseCase{"extra_life", "MushroomLive", true, false},
                                           RiseCase{"fire_item", "FireItem", false, false},
                                           RiseCase{"star", "Star", true, true}),
                         testing_support::CaseName());

// --- Walking and bouncing on the "walk" fixture ---------------------------------------------

class WorldWalking : public ::testing::Test {
 protected:
  void SetUp() override { game.StartFixture("walk"); }
  /// A live item standing in the cell, as it is once risen.
  engine::GameObject& Alive(const char* name, int column, int row) {
    // ActiveMushroom is called directly instead of Init, so the item is live at once and stays in
    // the given cell instead of rising a tile first.
    engine::GameObject& item = game.Spawn(name, CellCentre(column, row));
    if (auto* mushroom = item.GetComponent<Mushroom>()) mushroom->ActiveMushroom();
    if (auto* star = item.GetComponent<Star>()) star->ActiveMushroom();
    return item;
  }
  WorldHarness game;
};

TEST_F(WorldWalking, PassesThroughTriggersTurnsAtAWallAndStandsStillThatFrame) {
  engine::GameObject& item = Alive("Mushroom", 1, 11);
  ItemMove& walk = *item.GetComponent<ItemMove>();
  // An invisible block stands in column 3, between the start in column 1 and the wall in column 8.
  // The wall's near face is half a tile left of its cell's centre.
  const float hidden = CellCentre(3, 11).x;
  const float wallFace = CellCentre(8, 11).x - kTile / 2;

  float previous = X(item);
  float furthest = previous;
  int turnFrame = game.RunUntil(
      [&] {
        // `previous` stops being updated once the turn is seen, so it keeps the position of the
        // last frame before it. Comparing it with X(item) afterwards shows whether the turning
        // frame moved the item.
        bool turned = walk._isMoveLeft;
        float x = X(item);
        if (!turned) previous = x;
        furthest = std::max(furthest, x);
        return turned;
      },
      300);
  ASSERT_GT(turnFrame, 0) << "the mushroom never turned";
  // Being more than a tile past the hidden block's centre means the mushroom went through its cell
  // and did not turn there.
  EXPECT_GT(furthest, hidden + kTile) << "it turned at the invisible block";
  EXPECT_FLOAT_EQ(X(item), previous) << "it moved in the frame it turned";
  // The probe reaches 0.28 past its centre: it turns within a frame's walk of the wall, never
  // touching it.
  EXPECT_GE(furthest + 0.28f, wallFace - 1e-4f);
  EXPECT_LT(furthest + 0.28f, wallFace + kWalkSpeed * kFrame);

  // From the turn on it covers the same distance per frame to the left: -2 * 10 * kFrame over ten
  // frames.
  float x = X(item);
  game.Run(10);
  EXPECT_NEAR(X(item) - x, -kWalkSpeed * 10 * kFrame, 1e-3f);
}

TEST_F(WorldWalking, WalksOffALedgeAndFallsStillGoingTheSameWay) {
  engine::GameObject& item = Alive("Mushroom", 15, 8);
  // The right edge of the block in column 17, the last one under the mushroom's path.
  const float ledge = CellCentre(17, 9).x + kTile / 2;
  // The centre must be 0.25 + 0.02 past the edge, so that no part of the collider still rests on
  // the ledge when the fall is measured.
  game.RunUntil([&] { return X(item) > ledge + kItemHalf + 0.02f; }, 300);
  float x = X(item);
  float y = Y(item);
  // Fifteen frames in the air: the height must drop while the sideways distance stays 2 * 15 *
  // kFrame, as on the ground.
  game.Run(15);
  EXPECT_LT(Y(item), y - 0.1f) << "it did not fall";
  EXPECT_NEAR(X(item) - x, kWalkSpeed * 15 * kFrame, 1e-3f);
  // A further second lets it reach the floor, where it must rest at its half height, still heading
  // right.
  game.RunSeconds(1.0f);
  EXPECT_NEAR(Y(item), kFloorTop + kItemHalf, 0.03f);
  EXPECT_FALSE(item.GetComponent<ItemMove>()->_isMoveLeft);
}

TEST_F(WorldWalking, StarBouncesWhenFallingOrRestingNotWhileRising) {
  engine::GameObject& star = Alive("Star", 11, 11);
  engine::Rigidbody& body = Body(star);
  int bounces = 0;
  // Lower than any height the star can have, so the first frame replaces it.
  float top = -1e9f;
  for (int frame = 0; frame < 180; ++frame) {
    float before = body.velocity().y;
    game.Run(1);
    // A bounce sets the upward speed to exactly 3, so the exact comparison works. Asking that the
    // speed was different before the frame keeps one launch from counting twice.
    if (body.velocity().y == 3.0f && before != 3.0f) ++bounces;
    top = std::max(top, Y(star));
  }
  // One hop from floor to floor takes 2v/g = 6 / 9.81, about 0.61 s.
  EXPECT_GE(bounces, 3);
  // A hop of v²/2g above the floor: 3 units/s under 9.81 gives 0.46.
  EXPECT_NEAR(top - (kFloorTop + 0.25f), 9.0f / (2 * 9.81f), 0.1f);

  // Put it on the floor moving up: touching the ground while rising does not launch it.
  star.transform().SetPosition({X(star), kFloorTop + 0.26f, 0});
  // A slow rise, well short of the bounce speed: if the ground contact launched the star, the next
  // frame would show 3 instead of about 0.5.
  body.SetVelocity({0, 0.5f});
  game.Run(1);
  EXPECT_LT(body.velocity().y, 0.6f);
  EXPECT_NE(body.velocity().y, 3.0f);
}

// --- Collecting ---------------------------------------------------------------------------

class WorldCollecting : public ::testing::Test {
 protected:
  // Twenty frames pass on top of the one StartFixture runs, before a test spawns its item.
  void SetUp() override {
    game.StartFixture("walk");
    game.Run(20);
  }
  // Spawns at a fixed cell and makes the item live without a rise. The tests then call its hit
  // method themselves, so they don't depend on the hero touching it.
  engine::GameObject& Alive(const char* name) {
    engine::GameObject& item = game.Spawn(name, CellCentre(12, 11));
    if (auto* mushroom = item.GetComponent<Mushroom>()) mushroom->ActiveMushroom();
    if (auto* star = item.GetComponent<Star>()) star->ActiveMushroom();
    return item;
  }
  WorldHarness game;
};

struct FireCase {
  const char* name;
  bool bigBefore;
  bool canAttackAfter;
};

// WorldCollecting is already a gtest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FireItemCollect : public WorldCollecting, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireItemCollect, GrowsASmallHeroAndArmsABigOne) {
  const FireCase& c = GetParam();
  // The size must be set before the item is collected, since it decides whether the item grows the
  // hero or arms him.
  if (c.bigBefore) game.hero().SetBig();
  engine::GameObject& item = Alive("FireItem");

  item.GetComponent<Mushroom>()->PlayerHitMushRoom();
  // Both cases end with a big hero, but only the one who was big before can attack. No frame has
  // run yet, so these effects must come from the call itself.
  EXPECT_TRUE(game.hero().IsBig);
  EXPECT_EQ(game.hero().CanAttack, c.canAttackAfter);
  EXPECT_FALSE(Shape(item).enabled());
  EXPECT_NE(game.hero().transform().Find("HitMushroomEffect"), nullptr) << "no glow on the hero";
  // It shrinks to nothing in 0.1 s and leaves.
  game.Run(8);
  EXPECT_FALSE(item.activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(WorldItems, FireItemCollect,
                         ::testing::Values(FireCase{"small_hero_grows_unarmed", false, false},
                                           FireCase{"big_hero_gets_fireballs", true, true}),
                         testing_support::CaseName());

TEST_F(WorldCollecting, ExtraLifePaysALifeAndShows1UpAUnitOverTheHero) {
  // Read first, so the check is for one life more whatever number the level starts with.
  const int lives = game.hub().Live;
  engine::GameObject& item = Alive("MushroomLive");
  item.GetComponent<Mushroom>()->PlayerHitMushRoom();
  EXPECT_EQ(game.hub().Live, lives + 1);
  auto scores = game.Scores();
  // An ASSERT, because scores[0] is read below and must exist.
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].text, "1UP");
  engine::Vec2 hero = game.hero().transform().position().xy();
  EXPECT_FLOAT_EQ(scores[0].position.x, hero.x);
  EXPECT_NEAR(scores[0].position.y, hero.y + 1.0f, 1e-4f);
  // The extra life is a Mushroom component too, but it must not make the hero grow.
  EXPECT_FALSE(game.hero().IsBig);
}

TEST_F(WorldCollecting, StarStartsTheCompanion) {
  // The companion exists from the start of the level but is inactive. Without the first check the
  // next line could dereference null, and without the second the final one would prove nothing.
  ASSERT_NE(TienProtect::Instance, nullptr);
  ASSERT_FALSE(TienProtect::Instance->gameObject().activeSelf());
  engine::GameObject& star = Alive("Star");
  star.GetComponent<Star>()->PlayerHitStar();
  EXPECT_TRUE(TienProtect::Instance->gameObject().activeSelf());
  EXPECT_FALSE(Shape(star).enabled());
  EXPECT_FALSE(star.GetComponent<ItemMove2>()->enabled());
}

TEST_F(WorldCollecting, ACollectedItemComesBackFullSize) {
  engine::GameObject& first = Alive("Mushroom");
  first.GetComponent<Mushroom>()->PlayerHitMushRoom();
  // Three frames in, the mushroom is partly shrunk; after six more the 0.1 s are over and it is
  // inactive at scale 0, the state the pool takes it back in.
  game.Run(3);
  EXPECT_LT(first.transform().localScale().x, 1.0f);
  game.Run(6);
  ASSERT_FALSE(first.activeInHierarchy());
  EXPECT_EQ(first.transform().localScale().x, 0.0f);

  std::vector<engine::GameObject*> again;
  // Several spawns, because the collected mushroom need not be the first one handed out. Finding
  // its address among them proves that it was reused.
  for (int i = 0; i < 3; ++i) again.push_back(&game.Spawn("Mushroom", CellCentre(12, 8)));
  ASSERT_NE(std::find(again.begin(), again.end(), &first), again.end())
      << "the pool did not hand the collected mushroom out again";
  // Init has to restore the scale: the reused object still carries the 0 it left with and would
  // otherwise be invisible.
  first.GetComponent<Mushroom>()->Init();
  EXPECT_EQ(first.transform().localScale().x, 1.0f);
  EXPECT_EQ(first.transform().localScale().y, 1.0f);
}

// Through the hero: the item overlaps him and his body search collects it.
struct ContactCase {
  const char* name;
  const char* item;
  int points;
  // Added to the lives held before the item is collected, unlike `points`, which is the whole
  // score expected.
  int extraLives;
  bool big;
  bool immortal;
};

class HeroCollects : public WorldCollecting, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(HeroCollects, WhatTheItemGives) {
  const ContactCase& c = GetParam();
  const int lives = game.hub().Live;
  engine::Vec2 feet = game.hero().transform().position().xy();
  // Placed 0.3 above the hero's position, so the two overlap at once and no walking is needed.
  engine::GameObject& item = game.Spawn(c.item, feet + engine::Vec2{0, 0.3f});
  if (auto* mushroom = item.GetComponent<Mushroom>()) mushroom->ActiveMushroom();
  if (auto* star = item.GetComponent<Star>()) star->ActiveMushroom();

  game.Run(3);
  EXPECT_EQ(game.hub().Score, c.points);
  EXPECT_EQ(game.hub().Live, lives + c.extraLives);
  EXPECT_EQ(game.hero().IsBig, c.big);
  EXPECT_EQ(game.hero().IsImmortal, c.immortal);
  // Ten more frames give the item time to leave and would show a second payment if it could be
  // collected again while it shrinks.
  game.Run(10);
  EXPECT_FALSE(item.activeInHierarchy());
  EXPECT_EQ(game.hub().Score, c.points) << "collected twice";
}

// The hero starts small, so the fire item makes him big just as the mushroom does. The extra life
// pays its points as well as the life, and the star pays double.
INSTANTIATE_TEST_SUITE_P(
    WorldItems, HeroCollects,
    ::testing::Values(ContactCase{"growth_mushroom", "Mushroom", 1000, 0, true, false},
                      ContactCase{"extra_life", "MushroomLive", 1000, 1, false, false},
                      ContactCase{"fire_item", "FireItem", 1000, 0, true, false},
                      ContactCase{"star", "Star", 2000, 0, false, true}),
    testing_support::CaseName());

// --- Coins ---------------------------------------------------------------------------------

class WorldCoins : public ::testing::Test {
 protected:
  void SetUp() override { game.StartFixture("coins"); }
  WorldHarness game;
};

TEST_F(WorldCoins, ShowsUntilHitThenHidesAndLeavesWhenHideEnds) {
  engine::GameObject* object = game.AtCell(5, 11);
  ASSERT_NE(object, nullptr);
  auto& animator = *object->GetComponentInChildren<engine::SpriteAnimator>();
  auto& collider = *object->GetComponent<engine::CircleCollider>();
  EXPECT_EQ(animator.currentClip(), "Show");
  EXPECT_TRUE(collider.enabled());

  object->GetComponent<Coin>()->PlayerHitCoin();
  EXPECT_FALSE(collider.enabled());
  EXPECT_EQ(animator.currentClip(), "Hide");
  EXPECT_EQ(game.CountBuilt("HitCoinEffect"), 1u);
  EXPECT_EQ(game.hub().Coin, 0) << "a coin pays nothing by itself";
  // "Hide" is three frames at 14 per second: the coin leaves when they have shown.
  int frames = game.RunUntil([&] { return !object->activeInHierarchy(); }, 60);
  // 3 / 14 is about 0.214 s, again seen only at whole frames.
  EXPECT_NEAR(frames * kFrame, 3.0f / 14.0f, 1.5f * kFrame);
}

TEST_F(WorldCoins, TheHeroTakesEachCoinOnceAndRaysNoLongerFindIt) {
  engine::GameObject* second = game.AtCell(6, 11);
  ASSERT_NE(second, nullptr);
  game.keys.Press(engine::Key::Right);
  // The hero walks right through the coins. The wait stops in the frame the second one is counted,
  // while it is still playing "Hide".
  ASSERT_GT(game.RunUntil([&] { return game.hub().Coin == 2; }, 240), 0);
  // Two coins for 100 points, so 50 each.
  EXPECT_EQ(game.hub().Score, 100);
  // The coin just taken is still hiding, yet no ray finds it any more.
  ASSERT_TRUE(second->activeInHierarchy());
  // The ray starts at the centre of the cell above and runs one tile down, ending at the coin's
  // centre. Only the coin layer is asked, so the floor cannot give a hit.
  engine::RaycastHit hit = engine::Physics::Raycast(CellCentre(6, 10), {0, -1}, kTile,
                                                    engine::Layers::Bit(GameLayers::kCoin));
  EXPECT_FALSE(hit);
  // Walking on for 30 frames with the key still held must not count either coin again.
  game.Run(30);
  game.keys.Release(engine::Key::Right);
  EXPECT_EQ(game.hub().Coin, 2);
  EXPECT_EQ(game.hub().Score, 100);
}

TEST_F(WorldCoins, BlockCoinRisesFadesDropsAndLeaves) {
  const engine::Vec2 block = CellCentre(10, 8);
  engine::GameObject& coin = game.Spawn("CoinBonus", {0, 0});
  // The spawn position does not matter: Init moves the coin to 0.28 above the block's centre.
  coin.GetComponent<CoinBonus>()->Init(block);
  auto& render = *coin.GetComponentInChildren<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(Y(coin), block.y + 0.28f);
  EXPECT_FLOAT_EQ(X(coin), block.x);
  EXPECT_EQ(render.color.a, 1.0f);
  EXPECT_EQ(coin.GetComponent<engine::Collider>(), nullptr) << "nothing may collect it again";

  float top = -1e9f;
  float lastY = 0;
  float lastAlpha = 1;
  int frames = game.RunUntil(
      [&] {
        // Checked first, so the last height and alpha stored are from a frame in which the coin
        // was still shown.
        if (!coin.activeInHierarchy()) return true;
        top = std::max(top, Y(coin));
        lastY = Y(coin);
        lastAlpha = render.color.a;
        return false;
      },
      120);
  // The peak is 1 unit above the start, 1.28 over the block's centre. It then drops half of that,
  // to 0.78, fading as it goes.
  EXPECT_NEAR(top, block.y + 0.28f + 1.0f, 1e-4f);
  // The last frame seen before it left was within a frame of the end of the drop.
  EXPECT_NEAR(lastY, block.y + 0.28f + 0.5f, 0.01f);
  EXPECT_LT(lastAlpha, 0.1f);
  // The whole flight lasts half a second.
  EXPECT_NEAR(frames * kFrame, 0.5f, 3 * kFrame);
}

}  // namespace
