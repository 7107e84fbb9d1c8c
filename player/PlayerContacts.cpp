#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameLayers.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/Finish.h"
#include "level/GameMap.h"
#include "monsters/BossBase.h"
#include "monsters/Monster8.h"
#include "monsters/MonsterBase.h"
#include "player/FlagPoleScore.h"
#include "player/HeroMovement.h"
#include "player/PlayerController.h"
#include "player/TrapTouch.h"
#include "ui/SoundController.h"
#include "world/Coin.h"
#include "world/GunBullet.h"
#include "world/Loxo.h"
#include "world/Mushroom.h"
#include "world/Star.h"

using engine::GameObject;
using engine::Physics;
using engine::Vec2;

namespace {
// The body search covers the middle 80 % of the body's height.
constexpr float kBodySearchHeight = 0.8f;
constexpr float kStompCastHeight = 0.01f;
constexpr float kStompCastDistance = 0.1f;
constexpr float kStompBounce = 5.0f;
constexpr float kHardStompBounce = 8.0f;
// A hero with his feet no lower than this under a skeleton's head is on top of it: that is the
// stomp's to judge, not a side contact (landing sinks the feet in a little).
constexpr float kOnTopOfBoss = 0.2f;
constexpr float kSpringLaunch = 15.0f;
constexpr int kCoinPoints = 50;
constexpr int kItemPoints = 1000;
constexpr int kStarPoints = 2000;

template <class T>
T* Find(const engine::Collider& collider) {
  return collider.gameObject().GetComponentInParent<T>();
}

void PlaySound(const std::shared_ptr<engine::AudioClip> SoundController::*slot) {
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->*slot);
}

void AddScore(int points) {
  if (ManagerController::Instance) ManagerController::Instance->AddScore(points);
}

void ShowScore(Vec2 at, const char* text) {
  if (GameMap::Instance) GameMap::Instance->CreateScoreText(at, text);
}
}  // namespace

void PlayerController::CheckCollition() {
  Vec2 feet = ColliderTransform->position().xy();
  Vec2 centre{feet.x, feet.y + _boundsize.y / 2};
  Physics::BoxCastAll(centre, {_boundsize.x, _boundsize.y * kBodySearchHeight}, 0, {}, 1,
                      DetectMask, _hits);
  // Every contact found is applied, also after one of them has killed the hero.
  for (const engine::RaycastHit& hit : _hits) ApplyContact(*hit.collider);
}

void PlayerController::ApplyContact(engine::Collider& collider) {
  GameObject& object = collider.gameObject();
  GameMap* map = GameMap::Instance;
  ManagerController* hub = ManagerController::Instance;
  if (object.layer() == GameLayers::kCoin) {
    if (map) {
      map->CreateHitCoinEffect(object.transform().position().xy());
      map->CreateCoinEffectFollowPlayer({}, *PlayerTransform);
    }
    if (Coin* coin = Find<Coin>(collider)) coin->PlayerHitCoin();
    if (hub) hub->AddCoin(1);
    AddScore(kCoinPoints);
    PlaySound(&SoundController::HitCoin);
  } else if (object.CompareTag(Tags::kMushroom)) {
    AddScore(kItemPoints);
    ShowScore(Position(), "1000");
    if (Mushroom* item = Find<Mushroom>(collider)) item->PlayerHitMushRoom();
    PlaySound(&SoundController::HitMushroom);
  } else if (object.CompareTag(Tags::kStar)) {
    AddScore(kStarPoints);
    ShowScore(Position(), "2000");
    if (Star* star = Find<Star>(collider)) star->PlayerHitStar();
    IsImmortal = true;
  } else if (object.CompareTag(Tags::kMonster)) {
    TouchMonster(collider);
  } else if (object.CompareTag(Tags::kBoss)) {
    // The stomp (checked just before) has judged a hero on its head.
    if (Position().y < collider.bounds().max().y - kOnTopOfBoss) KillPlayer();
  } else if (object.CompareTag(Tags::kFireRotate) || object.CompareTag(Tags::kGunBullet)) {
    TouchHazard();
  } else if (object.CompareTag(Tags::kLoxo)) {
    PlayerHitLoxo(collider);
  } else if (object.layer() == GameLayers::kFinish) {
    TouchFinish(collider);
  } else if (object.CompareTag(Tags::kKey)) {
    PlayerHitKey();
  } else if (object.CompareTag(Tags::kBottom)) {
    KillPlayer();
  }
}

void PlayerController::TouchMonster(engine::Collider& collider) {
  MonsterBase* monster = Find<MonsterBase>(collider);
  if (!monster) return;
  if (IsImmortal) {
    monster->KillMonsterMode2();
    return;
  }
  // Only a hero standing (or walking) level is hurt; rising and falling are the stomp's.
  if (!IsProteced && monster->CanAttack && PlayerRigid->velocity().y == 0) KillPlayer();
}

void PlayerController::TouchHazard() {
  if (!IsProteced && !IsImmortal) KillPlayer();
}

void PlayerController::CheckTraps() {
  // The body search covers only the middle of the body: a hero standing on a trap, or with
  // his head against one, is found here.
  if (TrapTouch::Touching(ColliderTransform->position().xy(), _boundsize, MonsterMask, _overlaps)) {
    TouchHazard();
  }
}

void PlayerController::TouchFinish(engine::Collider& pole) {
  ManagerController* hub = ManagerController::Instance;
  if (hub) {
    hub->CanShowAds = true;
    // The level is won: the clock must not run out on the hero who finished it.
    hub->StopCountTime();
  }
  float base = Finish::Instance ? Finish::Instance->FinishTransform->position().y
                                : pole.transform().position().y;
  float height = pole.bounds().size.y;
  float ratio = height > 0 ? (Position().y - base) / height : 0;
  FlagPoleScore score = FlagPoleScore::ForHeight(ratio);
  AddScore(score.points);
  ShowScore(Position(), score.text);
  StartFlagPole(pole);
}

void PlayerController::CheckHitMonster() {
  if (PlayerRigid->velocity().y > 0) return;
  Physics::BoxCastAll(ColliderTransform->position().xy(), {_boundsize.x, kStompCastHeight}, 0,
                      {0, -1}, kStompCastDistance, MonsterMask, _hits);
  for (const engine::RaycastHit& hit : _hits) StompAt(*hit.collider);
}

void PlayerController::StompAt(engine::Collider& collider) {
  GameObject& object = collider.gameObject();
  if (object.CompareTag(Tags::kMonster)) {
    MonsterBase* monster = Find<MonsterBase>(collider);
    if (!monster) return;
    // A grounded hero can only stomp a fish leaping up at his feet.
    if (_isGrounded && !dynamic_cast<Monster8*>(monster)) return;
    monster->KillMonsterMode1();
    if (!monster->NotForceToPlayer) SmallJump(kStompBounce);
  } else if (object.CompareTag(Tags::kGunBullet)) {
    if (_isGrounded) return;
    if (GunBullet* bullet = Find<GunBullet>(collider)) bullet->KillGunBulllet();
    SmallJump(kHardStompBounce);
  } else if (object.CompareTag(Tags::kBoss)) {
    BossBase* boss = Find<BossBase>(collider);
    if (!_isGrounded && boss && boss->AttackBoss()) SmallJump(kHardStompBounce);
  }
}

void PlayerController::PlayerHitLoxo(engine::Collider& spring) {
  if (Loxo* loxo = Find<Loxo>(spring)) loxo->LoxoActive();
  PlayerRigid->SetGravityScale(HeroMovement::kGravityGrounded);
  _isJumping = true;
  PlayerRigid->SetVelocity({0, kSpringLaunch});
}

void PlayerController::PlayerHitBar() {
  // While the player steers, the platform does not take the run away.
  if (!_isMoving) _curSpeed = 0;
}
