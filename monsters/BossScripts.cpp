/*
 * Runs the boss fight on two tracks: per-frame movement, and a repeating timer that shoots. Awake
 * hides the object; Init activates it, resets the hop and starts the timer. Update then hops,
 * faces the hero, tests the ground and paces, in that order, while both tracks do nothing if the
 * hero is out of reach. The sprite's flip links them: FaceHero sets it and the shots take their
 * direction from it. KillMonsterMode2 counts hits down and hides the object at zero, which cancels
 * the timer through OnDisable.
 */
#include "monsters/BossScripts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "monsters/BossBullet1.h"
#include "monsters/BossBullet2.h"
#include "monsters/MonsterMove1.h"
#include "player/PlayerController.h"

namespace {
constexpr const char* kAttack = "Attack";
constexpr const char* kInitBullet2s = "InitBullet2s";

// Returns null without a pool or a map, so callers must check. The position is set after the spawn
// because it is a world position, while the shot is parented to the map.
engine::GameObject* SpawnOnMap(const std::string& templateName, engine::Vec3 worldPosition) {
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  GameMap* map = GameMap::Instance;
  if (!pool || !map) return nullptr;
  engine::GameObject* shot = pool->Spawn(templateName, map->GameMapTransform);
  if (shot) shot->transform().SetPosition(worldPosition);
  return shot;
}
}  // namespace

BossScripts::BossScripts() {
  RegisterInvokable(kAttack, [this] { Attack(); });
}

void BossScripts::Awake() {
  ClaimInstance();
  gameObject().SetActive(false);
}

void BossScripts::OnDestroy() {
  ReleaseInstance();
}

void BossScripts::OnEnable() {
  Mau = 2;
}

void BossScripts::OnDisable() {
  CancelInvoke(kAttack);
}

void BossScripts::OnTriggerEnter(engine::Collider& /*other*/) {}

void BossScripts::Init() {
  // Waking a hidden boss also runs OnEnable, which restores `Mau` to 2.
  gameObject().SetActive(true);
  // Without this, a second Init would leave the earlier repeating attack running beside the new
  // one.
  CancelInvoke(kAttack);
  StopAllSequences();
  Sign = 1;
  _isFacingRight = true;
  _time = static_cast<float>(MaxTime);
  if (Render) Render->flipX = true;
  InvokeRepeating(kAttack, kFirstAttack, kAttackEvery);
}

bool BossScripts::HeroWithinReach() const {
  PlayerController* hero = PlayerController::Instance;
  if (!hero || !hero->PlayerTransform) return false;
  return engine::Vec3::Distance(TransformMonster->position(), hero->PlayerTransform->position()) <
         kReach;
}

void BossScripts::Update() {
  // This check also guards FaceHero, which uses the hero and his transform without testing them
  // for null.
  if (!HeroWithinReach()) return;
  Hop();
  FaceHero();
  LandIfOnGround();
  MoveMonster();
}

void BossScripts::Hop() {
  float dt = engine::Time::deltaTime();
  // The step uses the square of `_time`, so `Sign` alone gives the direction. At `_time` 3 the
  // boss rises at 9 units per second, at 1 it rises at 1, and at −2 with `Sign` −1 it falls at 4.
  _bossPosition = {0, _time * _time * dt * static_cast<float>(Sign), 0};
  if (Sign == 1 && _time <= 0) Sign = -1;
  TransformMonster->SetPosition(TransformMonster->position() + _bossPosition);
  _time -= dt * Speed;
}

void BossScripts::FaceHero() {
  float heroX = PlayerController::Instance->PlayerTransform->position().x;
  float x = TransformMonster->position().x;
  // The flag changes together with `flipX`, so the sprite is written only when the hero changes
  // sides. With equal x the facing stays as it was.
  if (_isFacingRight && x < heroX) {
    _isFacingRight = false;
    if (Render) Render->flipX = false;
  } else if (!_isFacingRight && x > heroX) {
    _isFacingRight = true;
    if (Render) Render->flipX = true;
  }
}

void BossScripts::LandIfOnGround() {
  uint32_t mask = GameMap::Instance ? GameMap::Instance->GroundMask : 0;
  Hit = engine::Physics::Raycast(TransformMonster->position().xy(), {0, -1}, kGroundRay, mask);
  if (Hit) {
    // Resetting both values on contact starts the next hop at full strength, so the boss does not
    // rest on the ground.
    Sign = 1;
    _time = static_cast<float>(MaxTime);
  }
}

void BossScripts::MoveMonster() {
  float d = IsMoveLeft ? -1.0f : 1.0f;
  engine::Vec3 position = TransformMonster->position();
  uint32_t mask = GameMap::Instance ? GameMap::Instance->MonsterGroundMask : 0;
  // With no direction and zero length this tests a single point, 0.28 units ahead on the side it
  // is walking towards.
  Hit = engine::Physics::Raycast(
      {position.x + d * kWallReach, position.y + MonsterMove1::kProbeHeight}, {}, 0, mask);
  // A trigger on the box layer does not count as a wall, so the boss walks through it.
  bool hiddenBlock =
      Hit && Hit.collider->isTrigger() && Hit.collider->gameObject().layer() == GameLayers::kBox;
  if (Hit && !hiddenBlock) {
    // The turn uses up this frame's step; the next frame probes the opposite side before moving.
    IsMoveLeft = !IsMoveLeft;
    return;
  }
  position.x += d * MoveSpeed * engine::Time::deltaTime();
  TransformMonster->SetPosition(position);
}

void BossScripts::Attack() {
  // The timer keeps running while the hero is away, so shooting resumes on its next beat, not at
  // the moment he returns.
  if (!HeroWithinReach()) return;
  if (engine::Random::Range(0, 2) == 1) {
    StartSequence(InitBullet2s(), kInitBullet2s);
  } else {
    Attack1();
  }
}

engine::Vec3 BossScripts::Muzzle() const {
  engine::Vec3 position = TransformMonster->position();
  return {position.x, position.y + kMuzzleHeight, position.z};
}

void BossScripts::Attack1() {
  engine::GameObject* shot = SpawnOnMap(Bullet1, Muzzle());
  if (!shot) return;
  if (auto* bullet = shot->GetComponent<BossBullet1>()) {
    bool facesLeft = Render && Render->flipX;
    bullet->Direct = {facesLeft ? -1.0f : 1.0f, 0, 0};
  }
}

void BossScripts::Attack2() {
  StartSequence(InitBullet2s(), kInitBullet2s);
}

// Bombs leave at 0, 0.1 and 0.2 seconds. Each reads the muzzle and facing afresh, so the fan
// follows a boss that moves or turns in between.
engine::Sequence BossScripts::InitBullet2s() {
  InitBullet2();
  co_await engine::WaitSeconds{kBombGap};
  InitBullet2();
  co_await engine::WaitSeconds{kBombGap};
  InitBullet2();
}

void BossScripts::InitBullet2() {
  engine::GameObject* shot = SpawnOnMap(Bullet2, Muzzle());
  if (!shot) return;
  if (auto* bomb = shot->GetComponent<BossBullet2>()) bomb->Init(Muzzle(), Render && Render->flipX);
}

void BossScripts::MonsterDie() {
  CancelInvoke(kAttack);
  StopAllSequences();
}

void BossScripts::KillMonsterMode2() {
  Mau -= 1;
  // From 2, the first hit leaves 1 and returns here; the second reaches 0 and goes on to the
  // score.
  if (Mau > 0) return;
  engine::Vec3 position = TransformMonster->position();
  gameObject().SetActive(false);
  if (ManagerController* hub = ManagerController::Instance) hub->AddScore(kBossScore);
  if (GameMap* map = GameMap::Instance)
    map->CreateScoreText(position.xy(), std::to_string(kBossScore));
}
