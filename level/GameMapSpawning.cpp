// The spawning services: short-lived objects the blocks, items, monsters and the hero ask for.
// Everything comes from the object pool; the map root's children go back at ResetMap, the
// hero's children remove themselves.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "level/ScoreText.h"
#include "player/PlayerController.h"
#include "ui/SoundController.h"
#include "world/CoinBonus.h"
#include "world/Mushroom.h"
#include "world/Star.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The power-up glow sits this far above the hero's origin, around his body.
constexpr Vec3 kHitMushroomEffectOffset{0, 0.3f, 0};
// The landing dust lies flat on the ground.
constexpr Vec3 kHitGroundEffectEuler{90, 0, 0};

engine::Transform* HeroTransform() {
  ManagerController* hub = ManagerController::Instance;
  if (!hub || !hub->PlayerController) return nullptr;
  return hub->PlayerController->PlayerTransform;
}

GameObject* Spawn(std::string_view templateName, engine::Transform* parent, Vec3 localPosition) {
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  return pool ? pool->Spawn(templateName, parent, localPosition) : nullptr;
}

}  // namespace

void GameMap::CreateHitGroundEffect(Vec2 position) {
  GameObject* effect = Spawn(HitGroundEffect, nullptr, {position, 0});
  if (!effect) return;
  effect->transform().SetLocalEulerAngles(kHitGroundEffectEuler);
  if (engine::Transform* hero = HeroTransform()) effect->transform().SetParent(hero, true);
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void GameMap::CreateHitCoinEffect(Vec2 position) {
  SpawnOnMap(HitCoinEffect, {position, 0});
}

void GameMap::CreateCoinEffectFollowPlayer(Vec2 /*position*/, engine::Transform& parent) {
  Spawn(CoinEffectFollowPlayer, &parent, {});
}

void GameMap::CreateCoinBonus(Vec2 position) {
  GameObject* coin = SpawnOnMap(CoinBonus, {});
  if (!coin) return;
  if (auto* bonus = coin->GetComponent<::CoinBonus>()) bonus->Init(position);
}

void GameMap::CreateScoreText(Vec2 position, const std::string& score) {
  GameObject* text = SpawnOnMap(ScoreText, {position, 0});
  if (!text) return;
  if (auto* floating = text->GetComponent<::ScoreText>()) floating->Init(score);
}

// Each item starts itself: rising out of the block, then walking or bouncing.
void GameMap::CreateMushroom(Vec2 position) {
  GameObject* item = SpawnOnMap(Mushroom, {position, 0});
  if (!item) return;
  if (auto* mushroom = item->GetComponent<::Mushroom>()) mushroom->Init();
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->MushroomAppear);
}

void GameMap::CreateFireItem(Vec2 position) {
  GameObject* item = SpawnOnMap(FireItem, {position, 0});
  if (!item) return;
  if (auto* mushroom = item->GetComponent<::Mushroom>()) mushroom->Init2();
}

void GameMap::CreateMushroomLive(Vec2 position) {
  GameObject* item = SpawnOnMap(MushroomLive, {position, 0});
  if (!item) return;
  if (auto* mushroom = item->GetComponent<::Mushroom>()) mushroom->Init();
}

void GameMap::CreateStar(Vec2 position) {
  GameObject* item = SpawnOnMap(Star, {position, 0});
  if (!item) return;
  if (auto* star = item->GetComponent<::Star>()) star->Init();
}

void GameMap::CreateBrickBreakEffect(Vec2 position) {
  SpawnOnMap(BrickBreakEffect, {position, 0});
}

void GameMap::CreateHitMushroomEffect() {
  if (engine::Transform* hero = HeroTransform()) {
    Spawn(HitMushroomEffect, hero, kHitMushroomEffectOffset);
  }
}

void GameMap::CreatePlayerBulletKillMonsterEffect(Vec2 position) {
  GameObject* effect = SpawnOnMap(PlayerBulletKillMonsterEffect, {});
  if (effect) effect->transform().SetPosition({position, 0});
}
