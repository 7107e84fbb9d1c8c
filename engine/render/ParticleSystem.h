#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

/// One live particle, in world units (world space) or the emitter's local units (local space).
struct Particle {
  Vec2 position;
  Vec2 velocity;
  /// Seconds since it was emitted, and how long it lives.
  float age = 0;
  float lifetime = 1;
};

/// A particle emitter: bursts and a steady rate over a cycle of `duration` seconds (repeating
/// when `loop`), each particle flying from the emitter at `startSpeed` in a cone of `spread`
/// degrees around `direction`, pulled by `gravity`, coloured from `startColor` to `endColor`
/// over its life. The pool holds `maxParticles` and is allocated once; emitting beyond it drops
/// particles. Advances with scaled game time in Update, or by hand with Simulate. The same
/// seed and the same steps give the same particles.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  /// Seconds of one emission cycle.
  float duration = 1;
  bool loop = true;
  /// Starts playing when the object is first active.
  bool playOnAwake = true;
  /// Particles emitted at the start of each cycle.
  int burstCount = 0;
  /// Particles per second during a cycle.
  float rate = 10;
  /// Seconds a particle lives.
  float lifetime = 1;
  /// World units per second at emission.
  float startSpeed = 2;
  /// Degrees: the middle of the emission cone (0 = +x, 90 = up) and its full width.
  float direction = 90;
  float spread = 30;
  /// World units per second squared.
  Vec2 gravity{0, 0};
  /// Width of a particle in world units.
  float startSize = 0.2f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  /// World-space particles stay where they were emitted when the emitter moves; local-space
  /// ones move with it.
  bool worldSpace = true;
  /// Not owned; nullptr draws soft round dots.
  const Sprite* sprite = nullptr;

  /// The pool size; resizing drops the live particles.
  void SetMaxParticles(int count);
  int maxParticles() const { return static_cast<int>(pool_.size()); }
  /// Seeds the emitter's own generator (the game's random sequence is left alone).
  void SetSeed(uint64_t seed);

  /// Starts a new cycle (with its burst). Playing already: restarts the cycle.
  void Play();
  /// Stops emitting; live particles fly on unless `clear`.
  void Stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  /// Playing, or particles still alive.
  bool isAlive() const { return playing_ || count_ > 0; }
  /// Emits `count` particles now (within the pool's room).
  void Emit(int count);
  /// Advances by `dt` seconds: moves and ages particles, then emits what the cycle calls for.
  void Simulate(float dt);
  void Clear() { count_ = 0; }

  int particleCount() const { return count_; }
  std::span<const Particle> particles() const { return {pool_.data(), size_t(count_)}; }
  /// Where a particle is in the world (local-space particles follow the emitter).
  Vec2 WorldPositionOf(const Particle& particle) const;
  /// The colour of a particle at its age.
  Color ColorAt(const Particle& particle) const;

  void Awake() override;
  void Update() override;
  void Draw(RenderBackend& target, const CameraView& view) override;

 private:
  float NextUnit();
  void EmitOne();
  void AdvanceParticles(float dt);
  void AdvanceEmission(float dt);

  std::vector<Particle> pool_;
  int count_ = 0;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  uint64_t rngState_ = 0;
};

}  // namespace engine
