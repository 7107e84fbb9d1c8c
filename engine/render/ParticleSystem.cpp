/*
 * Simulates and draws particles held in a fixed pool whose first count_ entries are the live ones.
 * Update passes the frame time to Simulate, which moves the living particles and then, while
 * playing, emits new ones; Draw turns each live entry into a quad. Bursts, steady emission and
 * calls to Emit share the same pool limit. The generator advances once per particle really
 * emitted, so those dropped for lack of room do not disturb the sequence.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr int kDefaultPool = 200;
constexpr uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;
constexpr float kMinCycle = 0.001f;

// A soft white dot, the picture of particles without a sprite.
const Sprite& DotSprite() {
  static const Sprite dot = [] {
    constexpr int kSize = 16;
    auto texture = Texture::Solid(kSize, kSize, 0xFFFFFFFF);
    SDL_Surface* surface = texture->surface();
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        float dx = (x + 0.5f) / kSize * 2 - 1;
        float dy = (y + 0.5f) / kSize * 2 - 1;
        // Fully opaque out to two thirds of the radius, then fading to 0 at the rim.
        float alpha = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 3, 0.0f, 1.0f);
        pixels[y * surface->pitch + x * 4 + 3] = static_cast<uint8_t>(alpha * 255);
      }
    }
    return Sprite::Whole(std::move(texture));
  }();
  return dot;
}
}  // namespace

ParticleSystem::ParticleSystem() : pool_(kDefaultPool), rngState_(kDefaultSeed) {
  SetCallbacks(kUpdate);
}

void ParticleSystem::SetMaxParticles(int count) {
  pool_.assign(static_cast<size_t>(std::max(count, 0)), Particle{});
  count_ = 0;
}

void ParticleSystem::SetSeed(uint64_t seed) {
  rngState_ = seed;
}

float ParticleSystem::NextUnit() {
  // splitmix64: tiny, fast and the same on every platform.
  uint64_t z = (rngState_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && count_ < maxParticles(); ++i) EmitOne();
}

// Needs a free entry in the pool; Emit checks for one before each call.
void ParticleSystem::EmitOne() {
  // With direction 90 and spread 30 the angle falls between 75 and 105 degrees.
  float degrees = direction + (NextUnit() - 0.5f) * spread;
  float radians = degrees * std::numbers::pi_v<float> / 180;
  Particle& p = pool_[static_cast<size_t>(count_++)];
  p.position = worldSpace ? transform().position().xy() : Vec2{};
  p.velocity = Vec2{std::cos(radians), std::sin(radians)} * startSpeed;
  p.age = 0;
  // Copied into the particle, so changing the emitter's lifetime affects only later ones.
  p.lifetime = lifetime;
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Living particles move first, so those emitted in this step start at the emitter with age 0.
  AdvanceParticles(dt);
  if (playing_) AdvanceEmission(dt);
}

void ParticleSystem::AdvanceParticles(float dt) {
  for (int i = 0; i < count_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap and i stays put, since that one has not been advanced
      // yet. Removal is cheap but changes the order of the particles.
      p = pool_[static_cast<size_t>(--count_)];
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
}

void ParticleSystem::AdvanceEmission(float dt) {
  // A zero-length cycle would never end its loop.
  const float cycle = std::max(duration, kMinCycle);
  // A long step may span several cycles; each pass goes no further than the end of the current
  // one, so no burst is skipped.
  while (dt > 0 && playing_) {
    float step = std::min(dt, cycle - cycleTime_);
    // Fractions carry over between steps: at rate 10 and steps of 0.016 s the debt grows by 0.16,
    // and the seventh step reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += rate * step;
    int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ += step;
    dt -= step;
    if (cycleTime_ < cycle) break;
    if (loop) {
      cycleTime_ = 0;
      Emit(burstCount);
    } else {
      playing_ = false;
    }
  }
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  // The space is not stored per particle, so switching worldSpace reinterprets the positions of
  // those already alive.
  return worldSpace ? particle.position : transform().TransformPoint(particle.position);
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
  // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
  float t = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1;
  return Color::Lerp(startColor, endColor, t);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Draw(RenderBackend& target, const CameraView& view) {
  if (count_ == 0) return;
  const Sprite& picture = sprite && sprite->texture ? *sprite : DotSprite();
  const Texture& texture = *picture.texture;
  UvRect uv = TexelUv(picture.rect, texture.width(), texture.height());
  // Size comes from the emitter at draw time, so a new startSize also resizes living particles;
  // the transform's scale plays no part.
  float half = startSize * view.pixelsPerUnit() * 0.5f;
  for (const Particle& p : particles()) {
    Vec2 centre = view.WorldToScreen(WorldPositionOf(p));
    SDL_Vertex quad[4];
    MakeRectQuad(quad, centre.x - half, centre.y - half, half * 2, half * 2, uv,
                 ToSdlColor(ColorAt(p)));
    target.DrawQuad(&texture, quad);
  }
}

}  // namespace engine
