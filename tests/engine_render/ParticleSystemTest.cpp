/*
 * Drives particle emitters with fixed time steps and checks how many particles live, where they
 * are and how their colour changes. The fixture creates each emitter in a scene, the test sets its
 * public fields and starts it with Play or Emit, and Step then calls Simulate directly. Only the
 * last test lets Scene::Frame move time, which shows that the component is wired into the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;
using engine::Vec2;

class Particles : public ::testing::Test {
 protected:
  ParticleSystem& Emitter(bool playOnAwake = false) {
    auto& object = scene.CreateObject("emitter", nullptr, false);
    auto& system = object.AddComponent<ParticleSystem>();
    // Set while the object is still inactive, because SetActive(true) is what starts an emitter
    // that plays on awake.
    system.playOnAwake = playOnAwake;
    object.SetActive(true);
    return system;
  }
  static void Step(ParticleSystem& system, float seconds, float dt = 1.0f / 60) {
    // Step(s, 0.1f, 0.05f) runs at t = 0 and 0.05, so twice. The small margin keeps a sum that
    // rounds to just under the end from adding a step.
    for (float t = 0; t < seconds - 1e-6f; t += dt) system.Simulate(dt);
  }
  static std::vector<Vec2> Positions(const ParticleSystem& system) {
    std::vector<Vec2> out;
    for (const auto& p : system.particles()) out.push_back(p.position);
    return out;
  }

  engine::Scene scene;
};

TEST_F(Particles, SameSeedAndStepsGiveTheSameParticles) {
  auto configure = [&](ParticleSystem& s, uint64_t seed) {
    s.SetSeed(seed);
    s.rate = 30;
    s.spread = 120;
    s.gravity = {0, -9.81f};
    s.Play();
    Step(s, 0.75f);
  };
  auto& a = Emitter();
  auto& b = Emitter();
  auto& c = Emitter();
  configure(a, 7);
  configure(b, 7);
  configure(c, 8);
  // Without this, two empty lists would compare equal and prove nothing.
  ASSERT_GT(a.particleCount(), 10);
  EXPECT_EQ(Positions(a), Positions(b));
  EXPECT_NE(Positions(a), Positions(c));
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
  auto& s = Emitter();
  s.rate = 0;
  s.burstCount = 10;
  s.lifetime = 0.5f;
  s.duration = 0.2f;
  s.loop = false;
  s.Play();
  // The burst happens inside Play, before any step.
  EXPECT_EQ(s.particleCount(), 10);
  // Nine steps bring the age to 0.45, short of the 0.5 lifetime; the next two bring it to 0.55.
  Step(s, 0.45f, 0.05f);
  EXPECT_EQ(s.particleCount(), 10);
  Step(s, 0.1f, 0.05f);
  EXPECT_EQ(s.particleCount(), 0);
  EXPECT_FALSE(s.isAlive());
}

TEST_F(Particles, RateEmitsOverTheCycleAndAOneShotStops) {
  auto& s = Emitter();
  s.rate = 20;
  s.lifetime = 10;
  s.duration = 1;
  s.loop = false;
  s.Play();
  Step(s, 0.5f, 0.01f);
  EXPECT_NEAR(s.particleCount(), 10, 1);
  Step(s, 1.0f, 0.01f);
  // 1.5 seconds have passed, but emission ends with the 1 second cycle: 20 particles, not 30. The
  // lifetime of 10 keeps them all countable.
  EXPECT_NEAR(s.particleCount(), 20, 1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isAlive());
}

TEST_F(Particles, ALoopBurstsAtEveryCycle) {
  auto& s = Emitter();
  s.rate = 0;
  s.burstCount = 5;
  s.duration = 0.5f;
  s.lifetime = 10;
  s.loop = true;
  s.Play();
  Step(s, 1.6f, 0.1f);  // cycles start at 0, 0.5, 1.0 and 1.5
  EXPECT_EQ(s.particleCount(), 20);
  EXPECT_TRUE(s.isPlaying());
  // A plain Stop ends the bursts and leaves live particles alone; Stop(true) removes them too.
  s.Stop();
  Step(s, 1.0f, 0.1f);
  EXPECT_EQ(s.particleCount(), 20);
  s.Stop(true);
  EXPECT_EQ(s.particleCount(), 0);
}

TEST_F(Particles, ThePoolCapsTheCount) {
  auto& s = Emitter();
  s.SetMaxParticles(50);
  s.lifetime = 10;
  s.Emit(80);
  EXPECT_EQ(s.particleCount(), 50);
  EXPECT_EQ(s.maxParticles(), 50);
}

TEST_F(Particles, MotionFollowsSpeedDirectionAndGravity) {
  auto& s = Emitter();
  s.transform().SetPosition({2, 3, 0});
  s.spread = 0;
  s.direction = 0;
  s.startSpeed = 4;
  s.gravity = {0, -10};
  s.lifetime = 5;
  s.Emit(1);
  // An Euler integrator would miss the fall by about 0.005 at this step, but by 0.083 at the
  // default 1/60, beyond the tolerance below.
  Step(s, 1.0f, 0.001f);
  ASSERT_EQ(s.particleCount(), 1);
  Vec2 p = s.particles()[0].position;
  EXPECT_NEAR(p.x, 2 + 4.0f, 0.01f);
  EXPECT_NEAR(p.y, 3 - 0.5f * 10, 0.02f);
}

TEST_F(Particles, ColourBlendsFromStartToEndOverLife) {
  auto& s = Emitter();
  s.startColor = {1, 0, 0, 1};
  s.endColor = {0, 0, 1, 0};
  s.lifetime = 2;
  s.Emit(1);
  Step(s, 1.0f, 0.25f);
  engine::Color c = s.ColorAt(s.particles()[0]);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST_F(Particles, WorldSpaceStaysLocalSpaceFollowsTheEmitter) {
  auto& world = Emitter();
  auto& local = Emitter();
  local.worldSpace = false;
  for (ParticleSystem* s : {&world, &local}) {
    s->startSpeed = 0;
    s->lifetime = 5;
    s->Emit(1);
    // Moved after emission, so only the local particle is carried along.
    s->transform().SetPosition({5, 0, 0});
  }
  EXPECT_EQ(world.WorldPositionOf(world.particles()[0]), (Vec2{0, 0}));
  EXPECT_EQ(local.WorldPositionOf(local.particles()[0]), (Vec2{5, 0}));
}

TEST_F(Particles, PlayOnAwakeStartsWithTheSceneAndAdvancesWithFrames) {
  auto& s = Emitter(true);
  s.rate = 60;
  s.lifetime = 10;
  EXPECT_TRUE(s.isPlaying());
  for (int i = 0; i < 30; ++i) scene.Frame(1.0f / 60);
  EXPECT_NEAR(s.particleCount(), 30, 1);
}

}  // namespace
