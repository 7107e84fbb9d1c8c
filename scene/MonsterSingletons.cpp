#include "scene/MonsterSingletons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "monsters/BossScripts.h"
#include "monsters/Monster9.h"
#include "scene/MonsterTemplates.h"
#include "scene/SceneTuning.h"

using engine::GameObject;
using engine::Vec2;
namespace tuning = SceneTuning;
using namespace MonsterParts;

namespace {

// The spawner rides this far above the level's mid-height, in the upper part of the view,
// where its drops have room to fall before they land.
constexpr float kFlyerHeightOnCarrier = 1.5f;
// Trigger bodies: moved by code through the air, nothing they brush should push them.
constexpr Vec2 kFlyerBody{0.56f, 0.64f};
constexpr Vec2 kBossBody{0.9f, 1.0f};

void BuildFlyingSpawner(engine::Scene& scene) {
  GameObject& carrier = scene.CreateObject("Monster9Space");
  GameObject& flyer = scene.CreateObject("Monster9", &carrier.transform(), false);
  flyer.SetLayer(GameLayers::kMonster);
  flyer.SetTag(Tags::kMonster);
  flyer.transform().SetLocalPosition({0, kFlyerHeightOnCarrier, 0});
  flyer.AddComponent<engine::Rigidbody>();
  engine::Collider& collider = AddFootBox(flyer, kFlyerBody, true);
  Art art = AddArt(flyer, "Sprites/monster9", tuning::kMonsterSortingOrder);
  auto& spawner = flyer.AddComponent<Monster9>();
  Wire(spawner, art, collider);
  spawner.SpaceTransform = &carrier.transform();
  // Created in play, as a scene object is: it registers and hides itself.
  flyer.SetActive(true);
}

void BuildClassicBoss(engine::Scene& scene) {
  GameObject& object = scene.CreateObject("Boss", nullptr, false);
  object.SetLayer(GameLayers::kMonster);
  object.SetTag(Tags::kMonster);
  // It moves by code: a kinematic body moves without rebuilding its shape.
  object.AddComponent<engine::Rigidbody>().SetKinematic(true);
  engine::Collider& collider = AddFootBox(object, kBossBody, true);
  Art art = AddArt(object, "Sprites/boss", tuning::kMonsterSortingOrder);
  auto& boss = object.AddComponent<BossScripts>();
  Wire(boss, art, collider);
  boss.Render = art.renderer;
  boss.TransformMonster = &object.transform();
  boss.Bullet1 = "BossBullet1";
  boss.Bullet2 = "BossBullet2";
  // Only knock-off hits count (fireballs, struck blocks, shells, star power): a stomp neither
  // hurts it nor is a hit, and the hero bounces off its head. Its side hurts.
  boss.IsLive = false;
  boss.CanAttack = true;
  boss.NotForceToPlayer = false;
  object.SetActive(true);
}

}  // namespace

void BuildMonsterSingletons(engine::Scene& scene) {
  // Walkers pass through one another: they turn only at walls, and two pushing bodies would
  // jam where they meet.
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::For(scene)) {
    world->SetLayerCollision(GameLayers::kMonster, GameLayers::kMonster, false);
  }
  BuildFlyingSpawner(scene);
  BuildClassicBoss(scene);
}
