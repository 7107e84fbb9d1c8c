/*
 * Exercises the spawners of GameMap: which parent an object gets, where it lands, and which text
 * or sound comes with it. The fixture wires a hero, a hub, a map root and a sound controller. A
 * test calls a Create method and then usually looks the object up by name under the expected
 * parent, so a wrong parent fails as a missing object. Frames are stepped only where motion,
 * following or removal is being checked.
 */
#include <functional>
#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "tests/level_small/LevelSmallSceneTest.h"
#include "tests/support/CaseNames.h"
#include "ui/SoundController.h"

namespace level_small {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Compares x and y within 0.0001 and does not look at z.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

/// The map root, the hub and the hero (their own frame work switched off), as the game scene
/// wires them.
class LevelSmallSpawningTest : public LevelSmallSceneTest {
 protected:
  LevelSmallSpawningTest() {
    GameObject& heroObject = scene.CreateObject("Player");
    hero = &heroObject.AddComponent<PlayerController>();
    // The hero stands still: his own movement would spawn effects of its own.
    hero->SetEnabled(false);
    GameObject& hubObject = scene.CreateObject("ManagerController");
    auto& hub = hubObject.AddComponent<ManagerController>();
    hub.SetEnabled(false);
    // The spawners that place things on the hero reach him through this hub, so a test can take
    // him away by clearing this one field.
    hub.PlayerController = hero;
    GameObject& mapObject = scene.CreateObject("GameMap");
    map = &mapObject.AddComponent<GameMap>();
    // The map root is the GameMap object's own transform, so what is spawned on the map becomes
    // its direct child.
    map->GameMapTransform = &mapObject.transform();
    GameObject& soundObject = scene.CreateObject("SoundController");
    sound = &soundObject.AddComponent<SoundController>();
    // Half a second is long enough for the clip to be still playing when a test checks it right
    // after the spawn.
    sound->MushroomAppear = Clip("MushroomAppear", 0.5);
  }

  /// The one spawned instance of a template, found under `parent`.
  static GameObject* ChildNamed(engine::Transform& parent, const std::string& name) {
    // Looks at direct children only and returns the first active match, or null. Inactive objects
    // of the same name are passed over, so a hidden instance does not count as spawned.
    for (engine::Transform* child : parent.children()) {
      if (child->gameObject().name() == name && child->gameObject().activeSelf()) {
        return &child->gameObject();
      }
    }
    return nullptr;
  }

  bool SoundPlayed(const std::shared_ptr<engine::AudioClip>& clip) const {
    for (engine::AudioSource* source : sound->Sources) {
      // Both conditions are needed: a source may hold the clip without playing it, and a playing
      // source may hold another clip. Clips are compared by identity, not by name.
      if (source->clip() == clip && source->isPlaying()) return true;
    }
    return false;
  }

  // Plain pointers to components of objects that the scene created; the fixture does not delete
  // them.
  PlayerController* hero = nullptr;
  GameMap* map = nullptr;
  SoundController* sound = nullptr;
};

struct ScoreCase {
  Vec2 position;
  std::string score;
};

class LevelSmallScoreTextTest : public LevelSmallSpawningTest,
                                public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(LevelSmallScoreTextTest, ShowsItsTextOnTheMapRootAndRisesThreeTenthsInOneFifthOfASecond) {
  const ScoreCase& c = GetParam();
  map->CreateScoreText(c.position, c.score);
  GameObject* text = ChildNamed(*map->GameMapTransform, "ScoreText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<engine::TextMesh>()->text, c.score);
  // No frame has run yet, so this is the exact starting point of the rise.
  ExpectNear(text->transform().position(), {c.position, 0});

  Step(0.1f);
  // Out-quadratic: more than half of the rise is done at half time.
  float risen = text->transform().position().y - c.position.y;
  // Half way through, an out-quadratic rise has covered 1 - 0.5 * 0.5 = 0.75 of the way, about
  // 0.225 of 0.3. A linear one would be at 0.15, which the small margin rejects.
  EXPECT_GT(risen, 0.15f + 1e-3f);
  EXPECT_LT(risen, 0.3f);

  Step(0.1f);
  ExpectNear(text->transform().position(), {c.position.x, c.position.y + 0.3f, 0});
  // The rise is over after 0.2 s; these further 0.3 s show that the text holds its height instead
  // of drifting or falling back.
  Step(0.3f);
  ExpectNear(text->transform().position(), {c.position.x, c.position.y + 0.3f, 0});
  EXPECT_EQ(text->GetComponent<engine::TextMesh>()->sortingOrder, 2);
  // Read for a moment, then gone back to the pool.
  Step(1.0f);
  // By now 0.1 + 0.1 + 0.3 + 1.0 = 1.5 s have passed since the spawn.
  EXPECT_EQ(pool.spawnedCount("ScoreText"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Positions, LevelSmallScoreTextTest,
                         ::testing::Values(ScoreCase{{3, -2}, "100"}, ScoreCase{{0, 0}, "1000"},
                                           ScoreCase{{-1.5f, 4}, "5000"}),
                         [](const auto& info) {
                           // The score alone tells the cases apart by name, and test names must be
                           // unique, so each case needs a different score.
                           return testing_support::JoinedName("score_", info.param.score);
                         });

TEST_F(LevelSmallSpawningTest, ScoreTextFromThePoolRisesFromItsNewPlace) {
  map->CreateScoreText({1, 1}, "100");
  GameObject* first = ChildNamed(*map->GameMapTransform, "ScoreText");
  ASSERT_NE(first, nullptr);
  // Recycled mid-rise, as a level rebuild does.
  Step(0.1f);
  // About half of the 0.2 s rise is still to come, so a tween that survived the recycling would go
  // on pulling the text towards its old place near {1, 1.3}.
  pool.Recycle(*first);
  map->CreateScoreText({6, -3}, "200");
  GameObject* second = ChildNamed(*map->GameMapTransform, "ScoreText");
  ASSERT_NE(second, nullptr);
  // Long enough for both the rest of the old rise and the whole new one, so the final place shows
  // whether the two got mixed. The expected height is -3 + 0.3 = -2.7.
  Step(0.3f);
  ExpectNear(second->transform().position(), {6, -2.7f, 0});
  EXPECT_EQ(second->GetComponent<engine::TextMesh>()->text, "200");
}

TEST_F(LevelSmallSpawningTest, HitMushroomEffectSitsAboveTheHeroAndFollowsHim) {
  hero->transform().SetPosition({2, 1, 0});
  map->CreateHitMushroomEffect();
  GameObject* effect = ChildNamed(hero->transform(), "HitMushroomEffect");
  ASSERT_NE(effect, nullptr);
  // The effect sits 0.3 above the hero: 1 + 0.3 = 1.3.
  ExpectNear(effect->transform().position(), {2, 1.3f, 0});

  hero->transform().SetPosition({5, -1, 0});
  scene.Frame(kFrame);
  // Read again after the frame, so the check is about the offset from the hero and not about where
  // the frame left him.
  Vec3 heroNow = hero->transform().position();
  ExpectNear(effect->transform().position(), {heroNow.x, heroNow.y + 0.3f, 0});
}

TEST_F(LevelSmallSpawningTest, CoinEffectFollowPlayerIgnoresItsPositionAndSitsAtTheParentsOrigin) {
  GameObject& parent = scene.CreateObject("Carrier");
  parent.transform().SetPosition({4, 4, 0});
  // The point is far from the carrier so that any use of it would be plain in the result.
  map->CreateCoinEffectFollowPlayer({100, -100}, parent.transform());
  GameObject* effect = ChildNamed(parent.transform(), "CoinEffectFollowPlayer");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().localPosition(), Vec3{});
  ExpectNear(effect->transform().position(), {4, 4, 0});
}

TEST_F(LevelSmallSpawningTest, HitGroundEffectStaysWhereItWasMadeButRidesOnTheHero) {
  hero->transform().SetPosition({3, 2, 0});
  map->CreateHitGroundEffect({2.5f, 1.5f});
  GameObject* effect = ChildNamed(hero->transform(), "HitGroundEffect");
  ASSERT_NE(effect, nullptr);
  // The point is taken in world space although the hero becomes the parent: with him at {3, 2},
  // the effect has to sit at {-0.5, -0.5} from him.
  ExpectNear(effect->transform().position(), {2.5f, 1.5f, 0});
  EXPECT_EQ(effect->transform().localEulerAngles(), (Vec3{90, 0, 0}));
  // No frame has run since the call, so the spawner itself must have started the system, and
  // starting it must already have produced particles.
  EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_GT(effect->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
}

/// A spawner that puts its object under the map root at the given point.
struct MapSpawnCase {
  // Serves as the lookup name under the map root and as the name of the test case, so it must be
  // unique and made of letters, digits or underscores.
  const char* templateName;
  std::function<void(GameMap&, Vec2)> spawn;
  /// Whether the mushroom-appear sound plays.
  bool sound;
  /// Effects stay at the point; items start from it on their own (rising out of a block).
  bool staysAtPoint = true;
};

class LevelSmallMapSpawnTest : public LevelSmallSpawningTest,
                               public ::testing::WithParamInterface<MapSpawnCase> {};

TEST_P(LevelSmallMapSpawnTest, PutsItsObjectUnderTheMapRootAtThePoint) {
  const MapSpawnCase& c = GetParam();
  c.spawn(*map, {1.5f, -2.5f});
  GameObject* object = ChildNamed(*map->GameMapTransform, c.templateName);
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->activeInHierarchy());
  if (c.staysAtPoint) {
    ExpectNear(object->transform().position(), {1.5f, -2.5f, 0});
  } else {
    // Items may already be moving out of their block, so only x is checked, and loosely; their
    // height is left open.
    EXPECT_NEAR(object->transform().position().x, 1.5f, 0.6f) << "starts at its block";
  }
  // Works both ways: a spawner marked false must leave the mushroom-appear clip silent, not merely
  // be allowed to.
  EXPECT_EQ(SoundPlayed(sound->MushroomAppear), c.sound);
}

// Entries with three values keep the default of staying at the point. The items pass a second
// false, as they move off by themselves. Of all these spawners only CreateMushroom is expected to
// play the sound.
INSTANTIATE_TEST_SUITE_P(
    Spawners, LevelSmallMapSpawnTest,
    ::testing::Values(
        MapSpawnCase{"HitCoinEffect", [](GameMap& m, Vec2 p) { m.CreateHitCoinEffect(p); }, false},
        MapSpawnCase{"CoinBonus", [](GameMap& m, Vec2 p) { m.CreateCoinBonus(p); }, false, false},
        MapSpawnCase{"Mushroom", [](GameMap& m, Vec2 p) { m.CreateMushroom(p); }, true, false},
        MapSpawnCase{"FireItem", [](GameMap& m, Vec2 p) { m.CreateFireItem(p); }, false, false},
        MapSpawnCase{"MushroomLive", [](GameMap& m, Vec2 p) { m.CreateMushroomLive(p); }, false,
                     false},
        MapSpawnCase{"Star", [](GameMap& m, Vec2 p) { m.CreateStar(p); }, false, false},
        MapSpawnCase{"BrickBreakEffect", [](GameMap& m, Vec2 p) { m.CreateBrickBreakEffect(p); },
                     false},
        MapSpawnCase{"PlayerBulletKillMonsterEffect",
                     [](GameMap& m, Vec2 p) { m.CreatePlayerBulletKillMonsterEffect(p); }, false}),
    [](const ::testing::TestParamInfo<MapSpawnCase>& info) {
      return std::string(info.param.templateName);
    });

TEST_F(LevelSmallSpawningTest, KillEffectTakesTheWorldPointEvenUnderAMovedMapRoot) {
  map->GameMapTransform->SetPosition({10, 10, 0});
  map->CreatePlayerBulletKillMonsterEffect({1, 2});
  GameObject* effect = ChildNamed(*map->GameMapTransform, "PlayerBulletKillMonsterEffect");
  ASSERT_NE(effect, nullptr);
  // Had the point been taken as local to the moved root, the effect would be at {11, 12}.
  ExpectNear(effect->transform().position(), {1, 2, 0});
}

TEST_F(LevelSmallSpawningTest, SpawnersWithoutAHeroPlaceNothingOnHim) {
  // The hub itself stays in place; only its link to the hero is cleared, so the spawners must cope
  // with a null hero.
  ManagerController::Instance->PlayerController = nullptr;
  map->CreateHitMushroomEffect();
  map->CreateHitGroundEffect({1, 1});
  // This effect has no place other than on the hero, so without him nothing is taken from the
  // pool.
  EXPECT_EQ(pool.spawnedCount("HitMushroomEffect"), 0u);
  // The dust still appears where it was asked for, at the scene root.
  EXPECT_EQ(pool.spawnedCount("HitGroundEffect"), 1u);
}

}  // namespace
}  // namespace level_small
