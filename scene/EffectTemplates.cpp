#include "scene/EffectTemplates.h"

#include <optional>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/pool/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextMesh.h"
#include "game/GameLayers.h"
#include "level/AutoRemove.h"
#include "level/ScoreText.h"
#include "level/TutorialBox.h"
#include "scene/SceneTuning.h"

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Templates;
using engine::Vec2;
namespace tuning = SceneTuning;

namespace {

constexpr const char* kEffectSheet = "Sprites/effects";

/// A burst of sprite particles: how one effect looks and how long its object lives.
struct ParticleLook {
  /// A sprite of the effects sheet.
  const char* sprite;
  /// Particles in the one burst.
  int burst;
  /// Seconds each particle lives.
  float lifetime;
  /// World units per second at emission.
  float speed;
  /// Degrees: the middle of the emission cone (90 = up) and its full width.
  float direction;
  float spread;
  /// World units per second squared.
  Vec2 gravity;
  /// Particle width in world units.
  float size;
  Color startColor;
  Color endColor;
  /// Local-space particles travel with the object they are spawned under.
  bool worldSpace;
  /// Seconds from spawn until the object returns to its pool.
  float removeAfter;
};

// Landing and take-off dust: six puffs thrown low to both sides, settling fast; gone once the
// slowest puff has faded.
constexpr ParticleLook kHitGroundDust{
    "dust_a",          6,    0.35f, 1.2f, 90, 160, {0, -2}, 0.18f, Color(1, 1, 1, 0.9f),
    Color(1, 1, 1, 0), true, 0.5f};
// Coins taken while running: a ring of sparkles that keeps up with the hero.
constexpr ParticleLook kCoinFollowSparkles{
    "sparkle_a",       8,     0.4f, 1.5f, 90, 360, {0, 0}, 0.16f, Color(1, 0.95f, 0.5f, 1),
    Color(1, 1, 1, 0), false, 0.5f};
// A broken brick: four chunks flung up and out, falling under strong gravity past the
// screen's lower edge before the object is recycled.
constexpr ParticleLook kBrickChunks{
    "brick_chunk",        4,    0.9f, 4.5f, 90, 110, {0, -22}, 0.22f, Color(1, 1, 1, 1),
    Color(1, 1, 1, 0.6f), true, 1.0f};

/// A frame animation of the effects sheet and how long its object lives.
struct AnimatedLook {
  const char* clip;
  int sortingOrder;
  /// Seconds from spawn until the object returns to its pool.
  float removeAfter;
};

// Effects draw over blocks, items and monsters; the power-up glow also over the hero.
constexpr int kEffectSortingOrder = tuning::kMonsterSortingOrder;
constexpr int kHeroGlowSortingOrder = tuning::kHeroSortingOrder + 1;

// A coin taken: one pass of the sparkle (3 frames at 12 fps = 0.25 s).
constexpr AnimatedLook kHitCoinSparkle{"Sparkle", kEffectSortingOrder, 0.3f};
// A mushroom or star taken: the glow flashes around the hero for about half a second.
constexpr AnimatedLook kPowerFlash{"PowerFlash", kHeroGlowSortingOrder, 0.6f};
// A fireball kill: one pass of the puff (3 frames at 14 fps, about 0.21 s).
constexpr AnimatedLook kKillPuff{"KillPuff", kEffectSortingOrder, 0.3f};

// Score numbers: a third of a tile high, readable for a second after their rise.
constexpr float kScoreCharacterSize = 0.3f;
constexpr float kScoreRemoveAfter = 1.0f;

/// Pooled effects are activated again for each spawn, but a particle system plays on its own
/// only at its first activation and an animator keeps its ended clip: this starts both afresh
/// every time the object is activated.
class ReplayOnSpawn : public engine::Component {
 public:
  explicit ReplayOnSpawn(const char* clip = nullptr) : clip_(clip) { SetCallbacks(0); }

  void OnEnable() override {
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
      particles->Clear();
      particles->Play();
    }
    if (auto* animator = GetComponent<engine::SpriteAnimator>(); animator && clip_) {
      animator->Play(clip_, std::nullopt, true);
    }
  }

 private:
  const char* clip_;
};

GameObject& NewTemplateObject(Scene& scene, const char* name) {
  return scene.CreateObject(name, nullptr, false);
}

void AddAutoRemove(GameObject& object, float seconds) {
  object.AddComponent<AutoRemove>().DelayTime = seconds;
}

/// The clips of `sheet` on a sprite renderer of its own; ReplayOnSpawn picks the clip.
void AddAnimation(GameObject& object, const char* sheet, int sortingOrder) {
  object.AddComponent<engine::SpriteRenderer>().sortingOrder = sortingOrder;
  auto& animator = object.AddComponent<engine::SpriteAnimator>();
  if (const engine::SpriteSheet* loaded = engine::SpriteSheets::Load(sheet)) {
    animator.AddClips(*loaded);
  }
}

engine::ParticleSystem& AddParticles(GameObject& object, const ParticleLook& look) {
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.playOnAwake = false;
  particles.loop = false;
  particles.duration = look.lifetime;
  particles.rate = 0;
  particles.burstCount = look.burst;
  particles.SetMaxParticles(look.burst);
  particles.lifetime = look.lifetime;
  particles.startSpeed = look.speed;
  particles.direction = look.direction;
  particles.spread = look.spread;
  particles.gravity = look.gravity;
  particles.startSize = look.size;
  particles.startColor = look.startColor;
  particles.endColor = look.endColor;
  particles.worldSpace = look.worldSpace;
  particles.sortingOrder = kEffectSortingOrder;
  if (const engine::SpriteSheet* sheet = engine::SpriteSheets::Load(kEffectSheet)) {
    particles.sprite = sheet->FindSprite(look.sprite);
  }
  return particles;
}

/// A burst effect; `replayOnSpawn` is off for effects whose spawner starts the particles.
void RegisterParticleEffect(const char* name, const ParticleLook& look, bool replayOnSpawn) {
  Templates::Register(name, [name, look, replayOnSpawn](Scene& scene) -> GameObject& {
    GameObject& effect = NewTemplateObject(scene, name);
    AddParticles(effect, look);
    if (replayOnSpawn) effect.AddComponent<ReplayOnSpawn>();
    AddAutoRemove(effect, look.removeAfter);
    return effect;
  });
}

void RegisterAnimatedEffect(const char* name, const AnimatedLook& look) {
  Templates::Register(name, [name, look](Scene& scene) -> GameObject& {
    GameObject& effect = NewTemplateObject(scene, name);
    AddAnimation(effect, kEffectSheet, look.sortingOrder);
    effect.AddComponent<ReplayOnSpawn>(look.clip);
    AddAutoRemove(effect, look.removeAfter);
    return effect;
  });
}

void RegisterScoreText() {
  Templates::Register("ScoreText", [](Scene& scene) -> GameObject& {
    GameObject& object = NewTemplateObject(scene, "ScoreText");
    auto& text = object.AddComponent<engine::TextMesh>();
    text.characterSize = kScoreCharacterSize;
    object.AddComponent<ScoreText>().Score = &text;
    AddAutoRemove(object, kScoreRemoveAfter);
    return object;
  });
}

void RegisterTutorialZone() {
  Templates::Register("HuongDan", [](Scene& scene) -> GameObject& {
    GameObject& zone = NewTemplateObject(scene, "HuongDan");
    zone.SetLayer(GameLayers::kTutorial);
    // The builder sizes the zone to its rectangle in the level.
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    zone.AddComponent<TutorialBox>();
    return zone;
  });
}

}  // namespace

void RegisterEffectTemplates() {
  RegisterParticleEffect("HitGroundEffect", kHitGroundDust, false);
  RegisterParticleEffect("CoinEffectFollowPlayer", kCoinFollowSparkles, true);
  RegisterParticleEffect("BrickBreakEffect", kBrickChunks, true);
  RegisterAnimatedEffect("HitCoinEffect", kHitCoinSparkle);
  RegisterAnimatedEffect("HitMushroomEffect", kPowerFlash);
  RegisterAnimatedEffect("PlayerBulletKillMonsterEffect", kKillPuff);
  RegisterScoreText();
  RegisterTutorialZone();
}
