/*
 * Runs a single flyer that travels with the camera and drops pooled walkers on a timer.
 * ActiveMonster puts it into play: it fixes the carrier's height, resets the body and starts the
 * timer. Update then moves the carrier with the camera and the flyer within it, while each timer
 * tick goes through SpawnEnemy. Either kill goes through Fall, whose gravity change also tells
 * Update to stop steering. Disabling the object cancels the timer, so the timer is started only
 * after activation.
 */
#include "monsters/Monster9.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "game/GameConfig.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "player/PlayerController.h"

namespace {
constexpr const char* kSpawnEnemy = "SpawnEnemy";
// Rows of a classic level are this far apart; row 0 is at height 0.
constexpr float kClassicRow = LevelCodes::kClassicTileSize;
// Room for the drops that count, and a few lost ones between attempts.
constexpr size_t kDropCapacity = 8;
}  // namespace

Monster9::Monster9() {
  RegisterInvokable(kSpawnEnemy, [this] { SpawnEnemy(); });
  Monsters.reserve(kDropCapacity);
}

void Monster9::Awake() {
  ClaimInstance();
  _startPosition = transform().localPosition().xy();
  InitMonster();
  gameObject().SetActive(false);
  Speed = GameConfig::Monster9Speed();
}

void Monster9::OnDestroy() {
  ReleaseInstance();
}

void Monster9::OnEnable() {
  ResetMonster();
  if (RigidMonster) {
    // Replaces the gravity of 2 set by the base reset; zero is also what lets Update steer.
    RigidMonster->SetGravityScale(0);
    RigidMonster->SetVelocity({});
  }
}

void Monster9::OnDisable() {
  CancelInvoke(kSpawnEnemy);
}

void Monster9::ActiveMonster() {
  CancelInvoke(kSpawnEnemy);
  Monsters.clear();
  Active = true;
  gameObject().SetActive(true);
  int rows = GameMap::Instance ? GameMap::Instance->Height : 0;
  // Rows run downwards from height 0, so the middle is negative: 14 rows give -7 row heights.
  // Without a map it is 0.
  _spacePosition.y = static_cast<float>(rows) * -kClassicRow * 0.5f;
  TransformMonster->SetLocalPosition({_startPosition, TransformMonster->localPosition().z});
  // Called directly so that a flyer that was already active, perhaps falling, is reset as well.
  OnEnable();
  InvokeRepeating(kSpawnEnemy, kSpawnEvery, kSpawnEvery);
}

void Monster9::DeactiveMonster() {
  Active = false;
  gameObject().SetActive(false);
  CancelInvoke(kSpawnEnemy);
}

void Monster9::Update() {
  PlayerController* hero = PlayerController::Instance;
  if (!hero || !hero->IsPlaying) return;
  // Hit: it falls, and no longer follows anything.
  if (RigidMonster && RigidMonster->gravityScale() > 0) return;
  ManagerController* hub = ManagerController::Instance;
  if (hub && hub->GameCameraTransform) _spacePosition.x = hub->GameCameraTransform->position().x;
  if (SpaceTransform) SpaceTransform->SetPosition(_spacePosition);
  engine::Vec3 local = TransformMonster->localPosition();
  if (_moveLeft) {
    local -= _speed;
    // Turns only after passing the limit; at 0.01 a frame, the 10 units across take about 1000
    // frames.
    if (local.x < -_length) _moveLeft = false;
  } else {
    local += _speed;
    if (local.x > _length) _moveLeft = true;
  }
  TransformMonster->SetLocalPosition(local);
}

void Monster9::ForgetLostDrops() {
  PlayerController* hero = PlayerController::Instance;
  engine::Vec3 heroPosition =
      hero && hero->PlayerTransform ? hero->PlayerTransform->position() : engine::Vec3{};
  std::erase_if(Monsters, [&](engine::GameObject* drop) {
    return !drop->activeInHierarchy() ||
           engine::Vec3::Distance(drop->transform().position(), heroPosition) > kCountRange;
  });
}

void Monster9::SpawnEnemy() {
  ForgetLostDrops();
  if (Monsters.size() >= kMostDrops) return;
  GameMap* map = GameMap::Instance;
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  if (!map || !pool) return;
  // One in three is a shell walker.
  const std::string& kind = engine::Random::Range(0, 3) == 1 ? map->Monster2 : map->Monster1;
  engine::Transform* parent = map->GameMapTransform;
  engine::Vec3 at = TransformMonster->position();
  // The spawn position is given in the parent's space, so the flyer's world position is converted
  // first.
  engine::Vec3 local = parent ? engine::Vec3{parent->InverseTransformPoint(at.xy()), at.z} : at;
  if (engine::GameObject* drop = pool->Spawn(kind, parent, local)) Monsters.push_back(drop);
}

void Monster9::Fall() {
  if (RigidMonster) RigidMonster->SetGravityScale(1);
  if (_collider) _collider->SetEnabled(false);
  CancelInvoke(kSpawnEnemy);
}

void Monster9::KillMonsterMode1() {
  Fall();
}

void Monster9::KillMonsterMode2() {
  // The base kill comes first: its spin impulse needs the collider, which Fall disables.
  MonsterBase::KillMonsterMode2();
  Fall();
}
