/*
 * Counts time while the hero is near and throws a pooled fish at each interval. Update starts the
 * CreateFishs sequence, which calls CreateFish after its wait; CreateFishDelay starts the same
 * sequence without the clock. Disabling the object stops sequences that are still waiting. The
 * launch point follows the camera rather than the spot, which only decides whether the hero is
 * near.
 */
#include "monsters/SpawnFish.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"

namespace {
constexpr const char* kCreateFishs = "CreateFishs";
// Rows of a classic level are this far apart; row 0 is at height 0.
constexpr float kClassicRow = LevelCodes::kClassicTileSize;
}  // namespace

SpawnFish::SpawnFish() {
  SetCallbacks(kUpdate);
}

void SpawnFish::OnEnable() {
  CountTime = kClockAtActivation;
  IsActive = false;
}

void SpawnFish::OnDisable() {
  StopAllSequences();
}

void SpawnFish::Update() {
  PlayerController* hero = PlayerController::Instance;
  if (!hero || !hero->PlayerTransform || !SpawnFishTranform) return;
  float across = hero->PlayerTransform->position().x - SpawnFishTranform->position().x;
  // Out of range the clock pauses without being reset: a hero who leaves at 4 s gets a fish 1 s
  // after returning.
  if (std::fabs(across) > kRange) return;
  CountTime += engine::Time::deltaTime();
  if (CountTime >= kEvery) {
    CountTime = 0;
    StartSequence(CreateFishs(0), kCreateFishs);
  }
}

engine::Sequence SpawnFish::CreateFishs(float time) {
  co_await engine::WaitSeconds{time};
  CreateFish();
}

void SpawnFish::CreateFishDelay() {
  StartSequence(CreateFishs(0), kCreateFishs);
}

void SpawnFish::CreateFish() {
  GameMap* map = GameMap::Instance;
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  ManagerController* hub = ManagerController::Instance;
  if (!map || !pool) return;
  engine::GameObject* fish = pool->Spawn(map->Monster8, map->GameMapTransform);
  if (!fish) return;
  fish->transform().SetLocalScale({kFishScale, kFishScale, 1});
  // Whole numbers from 0 to 3 are drawn; 0, 1 and 2 mean a rightward leap.
  bool leapsRight = engine::Random::Range(0, 4) <= 2;
  float cameraX = hub && hub->GameCameraTransform ? hub->GameCameraTransform->position().x : 0.0f;
  float u = engine::Random::Range(0.0f, kMaxCameraOffset);
  float a = engine::Random::Range(kMinLeapAcross, kMaxLeapAcross);
  float b = engine::Random::Range(kMinLeapUp, kMaxLeapUp);
  // Row 0 is the top, so a map of 15 rows has its bottom row at -14 row heights.
  float bottomRow = static_cast<float>(map->Height - 1) * -kClassicRow;
  fish->transform().SetPosition({leapsRight ? cameraX - u : cameraX + u, bottomRow, 0});
  auto* monster = fish->GetComponent<MonsterBase>();
  if (!monster) return;
  // Set after the spawn, since activation zeroes the velocity and turns the sprite left.
  if (monster->RigidMonster) monster->RigidMonster->SetVelocity({leapsRight ? a : -a, b});
  if (monster->_render) monster->_render->flipX = !leapsRight;
}
