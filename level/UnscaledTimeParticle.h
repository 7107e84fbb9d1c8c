#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

/// Keeps a particle effect (and the particle systems under it) moving in real time while the
/// game is paused; at normal speed the particles advance by themselves.
class UnscaledTimeParticle : public engine::Component {
 public:
  /// Below this time scale the game counts as paused.
  static constexpr float kPausedTimeScale = 0.01f;

  UnscaledTimeParticle();

  /// Its own particle system.
  engine::ParticleSystem* _particleSystem = nullptr;

  void Start() override;
  void Update() override;

 private:
  /// Its own particle system first, then those of its children, found once at Start.
  std::vector<engine::ParticleSystem*> systems_;
};
