#include "scene/HeroScene.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "player/BottomZone.h"
#include "player/PlayerBullet.h"
#include "player/PlayerController.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"

using engine::GameObject;
using engine::Layers;
using engine::Vec2;
namespace tuning = SceneTuning;

namespace {

/// The values a scene file would hold for the hero, each with its reason.
namespace hero {
/// Small body: a little narrower than the 0.48-unit figure and lower than a tile, so the small
/// hero fits through one-tile gaps with room for the physics skin.
constexpr Vec2 kSmallBody{0.42f, 0.5f};
/// Big body: two tiles tall less the skin, so the big hero fits under a two-tile gap.
constexpr Vec2 kBigBody{0.46f, 0.98f};
/// The collider's transform is the bottom of the body the casts measure from; the shape hangs
/// this far below it because the physics rests bodies a skin apart, and the side casts (as tall
/// as the body, starting at that bottom) must clear the floor the hero stands on.
constexpr float kShapeBelowFeet = 0.008f;
/// No friction: the run is kinematic, friction would only brake jumps along walls.
constexpr float kBodyFriction = 0.0f;
constexpr float kGravityScale = 2.5f;

/// The activation zone spans the view (about 14 units wide, centred 2 units ahead of the
/// hero where the camera leads) plus 2 units beyond each edge, so monsters and hazards wake a
/// little before they scroll in and bullets leaving the view are dropped soon after.
constexpr Vec2 kZoneOffset{2.0f, 0.0f};
constexpr Vec2 kZoneSize{18.0f, 20.0f};
/// The death zone is wider than any level and two units tall, so a fast fall cannot skip it.
constexpr Vec2 kBottomSize{2000.0f, 2.0f};

/// Fireball: the 6-pixel sprite is 0.24 units across.
constexpr float kFireballRadius = 0.12f;
constexpr int kFireballSprite = 6;
}  // namespace hero

engine::Collider& AddBody(engine::Scene& scene, GameObject& heroObject, const char* name, Vec2 size,
                          bool active) {
  GameObject& object = scene.CreateObject(name, &heroObject.transform(), active);
  object.SetTag(Tags::kPlayer);
  object.SetLayer(GameLayers::kPlayer);
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetOffset({0, size.y / 2 - hero::kShapeBelowFeet});
  box.SetFriction(hero::kBodyFriction);
  return box;
}

void AddSkeleton(engine::Scene& scene, GameObject& heroObject, const char* name, const char* sheet,
                 bool active) {
  GameObject& skeleton = scene.CreateObject(name, &heroObject.transform(), active);
  TemplateParts::AddSprite(skeleton, tuning::kHeroSortingOrder, sheet, 0);
  TemplateParts::AddAnimation(skeleton, sheet, "nghi");
}

void AddActivationZone(engine::Scene& scene, GameObject& heroObject) {
  GameObject& zone = scene.CreateObject("ActiveZone", &heroObject.transform());
  zone.SetTag(Tags::kActive);
  zone.SetLayer(GameLayers::kZone);
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize(hero::kZoneSize);
  box.SetOffset(hero::kZoneOffset);
  box.SetTrigger(true);
}

void BuildBottomZone(engine::Scene& scene) {
  GameObject& bottom = scene.CreateObject("Bottom");
  bottom.SetTag(Tags::kBottom);
  auto& box = bottom.AddComponent<engine::BoxCollider>();
  box.SetSize(hero::kBottomSize);
  box.SetTrigger(true);
  auto& zone = bottom.AddComponent<BottomZone>();
  zone.HalfHeight = hero::kBottomSize.y / 2;
}

void SetLayerCollisions(engine::Scene& scene) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::For(scene);
  if (!world) return;
  // The hero stands in pipe mouths and walks through coins; he finds both with his own tests.
  world->SetLayerCollision(GameLayers::kPlayer, GameLayers::kPipe, false);
  world->SetLayerCollision(GameLayers::kPlayer, GameLayers::kCoin, false);
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (layer != GameLayers::kGround && layer != GameLayers::kBox) {
      world->SetLayerCollision(GameLayers::kFireball, layer, false);
    }
  }
  // The activation zone wakes monsters and hazards; the level's ground and the hero's own
  // colliders are not for it.
  for (int layer : {GameLayers::kGround, GameLayers::kPlayer, GameLayers::kFireball,
                    GameLayers::kZone, GameLayers::kPipe, GameLayers::kUI}) {
    world->SetLayerCollision(GameLayers::kZone, layer, false);
  }
}

void RegisterFireball() {
  engine::Templates::Register("PlayerBullet", [](engine::Scene& scene) -> GameObject& {
    GameObject& ball = TemplateParts::NewObject(scene, "PlayerBullet", GameLayers::kFireball);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetFreezeRotation(true);
    auto& circle = ball.AddComponent<engine::CircleCollider>();
    circle.SetRadius(hero::kFireballRadius);
    circle.SetFriction(0);
    GameObject& picture = scene.CreateObject("Render", &ball.transform());
    auto& render = TemplateParts::AddSprite(picture, tuning::kHeroSortingOrder, "Sprites/items",
                                            hero::kFireballSprite);
    TemplateParts::AddAnimation(picture, "Sprites/items", "Fireball");
    auto& trail = ball.AddComponent<engine::ParticleSystem>();
    trail.rate = 30;
    trail.lifetime = 0.3f;
    trail.startSpeed = 0.3f;
    trail.spread = 360;
    trail.startSize = 0.1f;
    trail.startColor = engine::Color::FromBytes(255, 190, 60);
    trail.endColor = engine::Color::FromBytes(255, 80, 20, 0);
    trail.sortingOrder = tuning::kHeroSortingOrder;
    auto& bullet = ball.AddComponent<PlayerBullet>();
    bullet.BulletTransform = &ball.transform();
    bullet.BulletRigidbody = &body;
    bullet.FireEffect = &trail;
    bullet.Render = &render;
    return ball;
  });
}

}  // namespace

PlayerController& BuildHeroObject(engine::Scene& scene) {
  SetLayerCollisions(scene);
  RegisterFireball();

  GameObject& object = scene.CreateObject("Player");
  object.SetTag(Tags::kPlayer);
  object.SetLayer(GameLayers::kPlayer);
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetFreezeRotation(true);
  body.SetGravityScale(hero::kGravityScale);
  engine::Collider& small = AddBody(scene, object, "SmallCenter", hero::kSmallBody, true);
  engine::Collider& big = AddBody(scene, object, "BigCenter", hero::kBigBody, false);
  AddSkeleton(scene, object, "AnimationSmall", "Sprites/hero_small", true);
  AddSkeleton(scene, object, "AnimationBig", "Sprites/hero_big", false);
  AddActivationZone(scene, object);
  BuildBottomZone(scene);

  auto& hero = object.AddComponent<PlayerController>();
  hero.SmallCenter = &small;
  hero.BigCenter = &big;
  hero.PlayerTransform = &object.transform();
  hero.PlayerRigid = &body;
  hero.NormalOrder = tuning::kHeroSortingOrder;
  hero.GroundMask = GameLayers::Mask({GameLayers::kGround, GameLayers::kBox});
  hero.BoxMask = GameLayers::Mask({GameLayers::kBox});
  hero.PipeMask = GameLayers::Mask({GameLayers::kPipe});
  hero.MonsterMask = GameLayers::Mask({GameLayers::kMonster});
  // Items, hazards, monsters and zones may lie on any layer the level objects use; only the
  // hero's own layers, the interface and the pipe mouths are left out.
  hero.DetectMask =
      Layers::kAll & ~GameLayers::Mask({GameLayers::kPlayer, GameLayers::kUI, GameLayers::kPipe,
                                        GameLayers::kFireball, GameLayers::kZone});
  return hero;
}
