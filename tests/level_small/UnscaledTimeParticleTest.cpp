#include "engine/render/ParticleSystem.h"
#include "level/UnscaledTimeParticle.h"
#include "tests/level_small/LevelSmallSceneTest.h"
#include "tests/support/CaseNames.h"

namespace level_small {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

/// An emitter of one long-lived particle per burst, so a particle's age tells how far the
/// system has been advanced.
ParticleSystem& Emitter(engine::Scene& scene, const char* name, engine::Transform* parent) {
  GameObject& object = scene.CreateObject(name, parent);
  auto& particles = object.AddComponent<ParticleSystem>();
  particles.burstCount = 1;
  particles.rate = 0;
  particles.lifetime = 100;
  particles.duration = 100;
  particles.SetSeed(7);
  // Played on creation with the defaults: start again with this burst.
  particles.Play();
  return particles;
}

float FirstAge(const ParticleSystem& particles) {
  return particles.particleCount() > 0 ? particles.particles()[0].age : -1;
}

struct PauseCase {
  float timeScale;
  /// Whether the component adds real time to the particles.
  bool advancedByComponent;
};

class LevelSmallUnscaledTimeParticleTest : public LevelSmallSceneTest,
                                           public ::testing::WithParamInterface<PauseCase> {};

TEST_P(LevelSmallUnscaledTimeParticleTest, AdvancesInRealTimeOnlyWhileTheGameIsPaused) {
  ParticleSystem& carried = Emitter(scene, "Carried", nullptr);
  ParticleSystem& child = Emitter(scene, "Child", &carried.transform());
  carried.gameObject().AddComponent<UnscaledTimeParticle>();
  ParticleSystem& plain = Emitter(scene, "Plain", nullptr);
  scene.Frame(kFrame);
  for (const ParticleSystem* system : {&carried, &child, &plain}) {
    ASSERT_EQ(system->particleCount(), 1);
  }

  float carriedBefore = FirstAge(carried);
  float childBefore = FirstAge(child);
  float plainBefore = FirstAge(plain);
  engine::Time::SetTimeScale(GetParam().timeScale);
  Step(1.0f);

  // Every system advances by itself in game time; the component adds real time when paused.
  float own = FirstAge(plain) - plainBefore;
  float expected = own + (GetParam().advancedByComponent ? 1.0f : 0.0f);
  EXPECT_NEAR(FirstAge(carried) - carriedBefore, expected, 1e-3f);
  EXPECT_NEAR(FirstAge(child) - childBefore, expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, LevelSmallUnscaledTimeParticleTest,
                         ::testing::Values(PauseCase{0, true}, PauseCase{0.005f, true},
                                           PauseCase{0.01f, false}, PauseCase{1, false}),
                         [](const auto& info) {
                           return testing_support::JoinedName(
                               "scale_", testing_support::TestNameOf(info.param.timeScale));
                         });

}  // namespace
}  // namespace level_small
