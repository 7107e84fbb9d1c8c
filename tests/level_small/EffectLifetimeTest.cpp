/*
 * Checks that pooled effects show something when they spawn and go back to their pool without the
 * test recycling them. The parameterised suite sends six registered templates through two rounds
 * of spawn, one frame and a wait. The second fixture registers its own bare template, "Puff", to
 * measure the delay of AutoRemove closely. Time moves only through scene.Frame, called directly or
 * by Step, so elapsed time is a count of 1/60 s frames.
 */
#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/render/ParticleSystem.h"
#include "level/AutoRemove.h"
#include "tests/level_small/LevelSmallSceneTest.h"

namespace level_small {
namespace {

using engine::GameObject;
using engine::Scene;

/// Something a player would see: live particles, or a clip advancing on a sprite.
bool ShowsSomething(const GameObject& effect) {
  // A particle system decides alone: if it has no live particles the answer is false, even if the
  // effect also carries an animator.
  if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) {
    return particles->particleCount() > 0;
  }
  auto* animator = effect.GetComponent<engine::SpriteAnimator>();
  return animator && animator->isPlaying() && animator->frameIndex() >= 0;
}

class LevelSmallEffectTemplateTest : public LevelSmallSceneTest,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelSmallEffectTemplateTest, ShowsOnEverySpawnAndReturnsToItsPoolByItself) {
  const char* name = GetParam();
  // The second round starts after the first instance has gone back, so an effect that fails to
  // restart on reuse fails here.
  for (int spawn = 0; spawn < 2; ++spawn) {
    GameObject* effect = pool.Spawn(name, nullptr, engine::Vec3{1, 1, 0});
    ASSERT_NE(effect, nullptr);
    // The spawner of the landing dust starts its particles; the others start themselves.
    if (std::string(name) == "HitGroundEffect") {
      effect->GetComponent<engine::ParticleSystem>()->Play();
    }
    // One frame lets the effects that start themselves get going before they are looked at.
    scene.Frame(kFrame);
    EXPECT_TRUE(ShowsSomething(*effect)) << name << ", spawn " << spawn + 1;
    Step(1.5f);
    EXPECT_EQ(pool.spawnedCount(name), 0u) << name << " is still out after 1.5 s";
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, LevelSmallEffectTemplateTest,
                         ::testing::Values("HitGroundEffect", "HitCoinEffect",
                                           "CoinEffectFollowPlayer", "BrickBreakEffect",
                                           "HitMushroomEffect", "PlayerBulletKillMonsterEffect"),
                         [](const auto& info) { return std::string(info.param); });

/// An effect that keeps AutoRemove's own delay.
class LevelSmallAutoRemoveTest : public LevelSmallSceneTest {
 protected:
  LevelSmallAutoRemoveTest() {
    // This has to run after the base constructor, which clears all templates before it registers
    // the shared ones.
    engine::Templates::Register("Puff", [](Scene& s) -> GameObject& {
      GameObject& puff = s.CreateObject("Puff", nullptr, false);
      puff.AddComponent<AutoRemove>();
      return puff;
    });
  }
};

TEST_F(LevelSmallAutoRemoveTest, ReturnsToItsPoolOneAndAHalfSecondsAfterItWasSpawned) {
  GameObject* puff = pool.Spawn("Puff");
  ASSERT_NE(puff, nullptr);
  // 1.45 s is 87 frames and the next 0.1 s is 6 more, so the two checks fall on either side of
  // frame 90, which is 1.5 s.
  Step(1.45f);
  EXPECT_TRUE(puff->activeSelf());
  Step(0.1f);
  EXPECT_FALSE(puff->activeSelf());
  EXPECT_EQ(pool.parkedCount("Puff"), 1u);
}

TEST_F(LevelSmallAutoRemoveTest, AnEarlyRecycleDoesNotCutTheNextSpawnShort) {
  GameObject* puff = pool.Spawn("Puff");
  Step(1.0f);
  pool.Recycle(*puff);
  // Getting the same object back matters: on a fresh one, a timer left from the first spawn could
  // not show.
  ASSERT_EQ(pool.Spawn("Puff"), puff);
  // 1.6 s after the first spawn, 0.6 s after the second.
  Step(0.6f);
  EXPECT_TRUE(puff->activeSelf());
  Step(1.0f);
  EXPECT_FALSE(puff->activeSelf());
}

TEST_F(LevelSmallAutoRemoveTest, TheDelayCountsGameTime) {
  GameObject* puff = pool.Spawn("Puff");
  // At half speed 2.0 s of frames is 1.0 s of game time; the further 1.1 s brings it to 1.55 s.
  // The fixture's destructor restores the scale.
  engine::Time::SetTimeScale(0.5f);
  Step(2.0f);
  EXPECT_TRUE(puff->activeSelf());
  Step(1.1f);
  EXPECT_FALSE(puff->activeSelf());
}

}  // namespace
}  // namespace level_small
