#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/GameCamera.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/Finish.h"
#include "level/GameMap.h"
#include "level/Pipe.h"
#include "platforms/TienProtect.h"
#include "player/HeroMovement.h"
#include "player/PlayerController.h"
#include "services/Advertising.h"
#include "services/RewardedVideoOffer.h"
#include "ui/ContinuePage.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"

using engine::Tween;
using engine::Tween2;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kPipeSinkDepth = 1.1f;
constexpr float kPipeSinkSeconds = 3.0f;
// A side pipe swallows the hero half a unit past its mouth; the walk is timed as if to a point
// one unit past it.
constexpr float kSidePipeDepth = 0.5f;
constexpr float kSidePipeTimingReach = 1.0f;
// The hero hangs on the pole this far to its left, and walks off from this far to its right.
constexpr float kPoleSide = 0.3f;
// Where the slide ends, relative to the pole's base: his feet just above the floor the pole
// stands on, whose top is a classic tile above the base (a Modern mark sits two of its rows, a
// bit deeper, into that floor).
constexpr Vec3 kSlideEnd{-0.3f, 0.66f, 0};
// Seconds per unit of slide (4 units per second).
constexpr float kSlideSecondsPerUnit = 0.25f;
constexpr float kWalkOffPause = 0.5f;
constexpr float kWalkOffDistance = 4.0f;
constexpr float kWalkOffSeconds = 2.0f;
constexpr float kWalkOffAnimationSpeed = 2.0f;
// What lies right of the pole is the level's own (a step, a pit, the map's end), so the walk
// stops short of a wall and where the floor ends. The floor is looked for every 0.04 units
// (an art pixel) under his leading edge, down to 0.1 under his feet; the wall probe rides
// 0.05 over the floor so that it does not meet the floor itself.
constexpr float kWalkOffProbeStep = 0.04f;
constexpr float kWalkOffFloorDepth = 0.1f;
constexpr float kWalkOffWallClearance = 0.05f;
constexpr float kKeyWalkSeconds = 3.0f;
constexpr float kDeathPause = 0.3f;
constexpr float kGameOverDelay = 2.0f;
// Coins a Troll or Modern continue costs.
constexpr int kContinueCoins = 100;

bool IsModern() {
  return GameMap::Instance && GameMap::Instance->Mode == GameMode::Modern;
}
}  // namespace

void PlayerController::StartPipeTravel() {
  _order = kPipeOrder;
  PlayerAnimation->SetSortingOrder(_order);
  _isSlipOn = true;
  PlayerRigid->SetGravityScale(0);
  SetBodyCollidersActive(false);
  PlayerRigid->SetVelocity({0, 0});
}

void PlayerController::SlipVertical() {
  StartPipeTravel();
  Vec2 pipe = _hit.collider->transform().position().xy();
  Vec2 hero = Position();
  Face(hero.x > pipe.x);
  PlayLoop("chay");
  // One unit per second to the pipe's middle, then down.
  Tween::MoveX(*PlayerTransform, pipe.x, Vec2::Distance(hero, pipe)).OnComplete([this] {
    PlayLoop("nghi");
    float bottom = PlayerTransform->position().y - kPipeSinkDepth;
    Tween::MoveY(*PlayerTransform, bottom, kPipeSinkSeconds).OnComplete([this] {
      _isSlipOn = false;
      ArriveThroughPipe();
    });
  });
}

void PlayerController::SlipHorizotal() {
  StartPipeTravel();
  PlayLoop("chay");
  Vec2 pipe = _hit.collider->transform().position().xy();
  float seconds = Vec2::Distance(Position(), pipe + Vec2{kSidePipeTimingReach, 0});
  Tween::MoveX(*PlayerTransform, pipe.x + kSidePipeDepth, seconds).OnComplete([this] {
    _isSlipOn = false;
    if (GameMap::Instance && PipeCollider) GameMap::Instance->LoadMap2(PipeCollider->Map);
  });
}

void PlayerController::ArriveThroughPipe() {
  GameMap* map = GameMap::Instance;
  if (!map) return;
  if (!IsModern()) {
    if (PipeCollider) map->LoadMap2(PipeCollider->Map);
    return;
  }
  engine::Transform* arrival =
      PipeMode == PipeType::exit ? map->SpawnTransform : map->FallTransform;
  if (arrival) PlayerTransform->SetPosition(arrival->position());
  ManagerController* hub = ManagerController::Instance;
  if (hub && hub->GameCameraTransform) {
    Vec3 camera = hub->GameCameraTransform->position();
    hub->PlaceCamera({Position().x, camera.y, GameCamera::kDepth});
  }
  ResetPlayer(IsBig);
  // The camera may settle anew from where the hero came out.
  if (hub) hub->LengMove = 0;
}

void PlayerController::StartFlagPole(engine::Collider& pole) {
  IsPlaying = false;
  Vec3 hero = PlayerTransform->position();
  PlayerTransform->SetPosition({pole.transform().position().x - kPoleSide, hero.y, hero.z});
  PlayerRigid->SetGravityScale(0);
  PlayerRigid->SetKinematic(true);
  // A kinematic body keeps moving at its velocity; on the pole only the tween moves him.
  PlayerRigid->SetVelocity({0, 0});
  PlayLoop("leo cot co");
  PlayerAnimation->speed = 1;
  Finish* finish = Finish::Instance;
  if (!finish) return;
  finish->SetFlagMoveDown(hero.y);
  Vec3 base = finish->transform().position();
  Vec3 end = base + kSlideEnd;
  float seconds = (hero.y - base.y) * kSlideSecondsPerUnit;
  Tween::Move(*PlayerTransform, end, seconds).SetEase(engine::Ease::Linear).OnComplete([this] {
    PlayLoop("nghi");
    PlayerRigid->SetGravityScale(HeroMovement::kGravityGrounded);
    PlayerRigid->SetKinematic(false);
    StartSequence(MoveToFinish(), "MoveToFinish");
  });
}

engine::Sequence PlayerController::MoveToFinish() {
  Vec3 hero = PlayerTransform->position();
  float poleX = Finish::Instance ? Finish::Instance->transform().position().x : hero.x;
  PlayerTransform->SetPosition({poleX + kPoleSide, hero.y, hero.z});
  Face(true);
  co_await engine::WaitSeconds{kWalkOffPause};
  PlayLoop("chay");
  PlayerAnimation->speed = kWalkOffAnimationSpeed;
  PlayerRigid->SetGravityScale(HeroMovement::kGravityGrounded);
  PlayerRigid->SetKinematic(false);
  Face(false);
  float reach = WalkOffReach();
  float x = PlayerTransform->position().x + reach;
  float seconds = kWalkOffSeconds * reach / kWalkOffDistance;
  Tween2::MoveX(*PlayerTransform, x, seconds).OnComplete([this] {
    IsPlaying = false;
    // The level is won: what it earned goes to the disk now, not with some later write.
    engine::Prefs::Checkpoint();
    // The walk ends in the castle's doorway: the hero has gone in. The next start shows him.
    PlayLoop("nghi");
    PlayerAnimation->SetColor(engine::Color{1, 1, 1, 0});
    if (GamePage::Instance) GamePage::Instance->ShowGameComplete();
  });
}

float PlayerController::WalkOffReach() {
  using engine::Physics;
  Vec2 feet = ColliderTransform->position().xy();
  Vec2 probe{_boundsize.x, _boundsize.y - kWalkOffWallClearance};
  Vec2 centre{feet.x, feet.y + kWalkOffWallClearance + probe.y / 2};
  engine::RaycastHit wall =
      Physics::BoxCast(centre, probe, 0, {1, 0}, kWalkOffDistance, GroundMask);
  float reach = wall && !wall.collider->isTrigger() ? wall.distance : kWalkOffDistance;
  float front = feet.x + _boundsize.x / 2;
  for (float step = 0; step < reach; step += kWalkOffProbeStep) {
    Vec2 from{front + step, feet.y + kWalkOffFloorDepth};
    if (!Physics::Raycast(from, {0, -1}, 2 * kWalkOffFloorDepth, GroundMask)) {
      // Back to the last probe that found floor: his front never hangs over the edge.
      return std::max(0.0f, step - kWalkOffProbeStep);
    }
  }
  return reach;
}

void PlayerController::PlayerHitKey() {
  IsPlaying = false;
  PlayLoop("chay");
  float x = Position().x;
  if (GameKey::Instance) {
    engine::Transform& key = GameKey::Instance->transform();
    engine::Transform* spot = key.childCount() > 0 ? key.GetChild(0) : &key;
    x = spot->position().x;
  }
  Tween2::MoveX(*PlayerTransform, x, kKeyWalkSeconds).OnComplete([this] {
    PlayLoop("nghi");
    if (GameKey::Instance) GameKey::Instance->Show();
  });
  engine::Log::Info("Win");
  engine::Prefs::Checkpoint();
  if (ManagerController* hub = ManagerController::Instance) {
    hub->CanShowAds = true;
    hub->StopCountTime();
  }
}

engine::Sequence PlayerController::LoadNewLevel() {
  co_await engine::WaitSeconds{kDeathPause};
  if (TienProtect::Instance) TienProtect::Instance->gameObject().SetActive(false);
  if (!GameMap::Instance) co_return;
  GameMode mode = GameMap::Instance->Mode;
  bool videoReady = RewardedVideoOffer::IsReady();
  if (mode == GameMode::Troll || mode == GameMode::Modern) {
    const char* coinKey = mode == GameMode::Troll ? PrefKeys::kTrollCoin : PrefKeys::kModernCoin;
    bool canPay = engine::Prefs::GetInt(coinKey, 0) >= kContinueCoins;
    co_await ContinueOrGameOver(videoReady || canPay);
  } else if (mode == GameMode::Classic) {
    ManagerController* hub = ManagerController::Instance;
    bool offer = hub && hub->Live <= 0 && videoReady && hub->CanShowAds;
    if (offer) {
      // The free video continue: once until the hub allows ads again.
      GameMap::Instance->ResetMap();
      hub->Live = 0;
      hub->CanShowAds = false;
    }
    co_await ContinueOrGameOver(offer);
  }
}

engine::Sequence PlayerController::ContinueOrGameOver(bool offerContinue) {
  if (offerContinue) {
    if (GamePage::Instance && GamePage::Instance->ContinuePopup) {
      GamePage::Instance->ContinuePopup->Show();
    } else {
      engine::Log::Warning("The continue popup is missing; the game ends instead.");
      SetGameover();
    }
    co_return;
  }
  co_await engine::WaitSeconds{kGameOverDelay};
  if (Advertising::Instance) Advertising::Instance->ShowInterstitial();
  SetGameover();
}

void PlayerController::SetGameover() {
  if (GameMap::Instance) GameMap::Instance->ResetMap();
  if (GamePage::Instance) GamePage::Instance->ShowGameover();
}
