/*
 * Steps the particle systems by hand with unscaled time while the game counts as paused, using the
 * list gathered in Start.
 */
#include "level/UnscaledTimeParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

UnscaledTimeParticle::UnscaledTimeParticle() {
  SetCallbacks(kUpdate);
}

void UnscaledTimeParticle::Start() {
  _particleSystem = GetComponent<engine::ParticleSystem>();
  systems_.clear();
  gameObject().GetComponentsInChildren(systems_, true);
}

void UnscaledTimeParticle::Update() {
  // Above the threshold the systems advance by themselves, and simulating them here too would move
  // them twice.
  if (engine::Time::timeScale() >= kPausedTimeScale) return;
  for (engine::ParticleSystem* system : systems_) {
    system->Simulate(engine::Time::unscaledDeltaTime());
  }
}
