#include "game/ManagerController.h"
#include "game/GameCamera.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/PrefKeys.h"
#include "level/BackgroundController.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "ui/GamePage.h"

using engine::Prefs;
using engine::Vec3;

namespace {
// The camera leads the hero by this much to the right (world units).
constexpr float kCameraLead = 2.0f;
// The hero stays this many half-heights above the view's centre line.
constexpr float kCameraHeroHeight = 0.6f;
// Within this height above the level's bottom the camera holds at the bottom.
constexpr float kCameraBottomMargin = 2.5f;
// Smoothing time of the follow, in frames.
constexpr float kCameraSmoothingFrames = 12.0f;
constexpr float kCheckPointInterval = 3.0f;
constexpr int kClassicCoinsPerLife = 100;
constexpr int kClassicPointsPerLife = 15000;
constexpr int kModernPointsPerCoin = 500;
constexpr float kHudPulseScale = 1.3f;
constexpr float kHudPulseSeconds = 0.2f;

// No level builder, no mode: the conversions and the store are left alone.
std::optional<GameMode> CurrentMode() {
  if (!GameMap::Instance) return std::nullopt;
  return GameMap::Instance->Mode;
}
}  // namespace

ManagerController::ManagerController() = default;

void ManagerController::Awake() {
  ClaimInstance();
  if (GameCameraTransform) LengMove = GameCameraTransform->position().x;
}

void ManagerController::Start() {
  CanShowAds = true;
  if (GameCamera) Cam_Width = GameCamera->aspect() * GameCamera->halfHeight;
  // The first save 3 s from now; the sequence (and its one allocation) starts before any
  // level is in play.
  StartSequence(CheckPointSequence(kCheckPointInterval), "CheckPoint");
}

void ManagerController::OnDestroy() {
  ReleaseInstance();
}

void ManagerController::LateUpdate() {
  FollowHero();
}

void ManagerController::FollowHero() {
  if (!PlayerController || !GameCameraTransform || !GameCamera) return;
  Vec3 hero = PlayerController->transform().position();
  Vec3 target{ClampToMapX(hero.x + kCameraLead), 0, GameCamera::kDepth};
  if (hero.y < MinY + kCameraBottomMargin) {
    target.y = MinY;
  } else {
    target.y = hero.y - kCameraHeroHeight * GameCamera->halfHeight;
  }
  if (target.x < LengMove) target.x = LengMove;
  _temposition = target;
  float dt = engine::Time::deltaTime();
  Vec3 next = engine::SmoothDamp(GameCameraTransform->position(), target, _refV,
                                 kCameraSmoothingFrames * dt, dt);
  GameCameraTransform->SetPosition(next);
  if (BackgroundController::Instance) BackgroundController::Instance->UpdatePosition();
  if (next.x > LengMove) LengMove = next.x;
}

float ManagerController::ClampToMapX(float x) const {
  if (x > MaxX) return MaxX;
  if (x < MinX) return MinX;
  return x;
}

void ManagerController::PlaceCamera(Vec3 position) {
  if (!GameCameraTransform) return;
  // A map narrower than the view shows past a side wherever the camera is; it goes where put.
  if (MinX <= MaxX) position.x = ClampToMapX(position.x);
  GameCameraTransform->SetPosition(position);
}

engine::Sequence ManagerController::CountTime() {
  for (;;) {
    co_await engine::WaitSeconds{1.0f};
    TimePlay -= 1;
    if (TimePlay < 0) {
      if (PlayerController) PlayerController->Kill();
      co_return;
    }
    if (GamePage) GamePage->SetTimePlay(TimePlay);
  }
}

void ManagerController::StartCountTime() {
  StopCountTime();
  CountPlayTime = StartSequence(CountTime(), "CountTime");
}

void ManagerController::StopCountTime() {
  if (CountPlayTime) StopSequence(CountPlayTime);
}

void ManagerController::SaveCheckPoint() {
  StartSequence(CheckPointSequence(0), "CheckPoint");
}

engine::Sequence ManagerController::CheckPointSequence(float firstWait) {
  if (firstWait > 0) co_await engine::WaitSeconds{firstWait};
  // Save, then start over 3 s later: one sequence for the hub's whole life instead of a new one
  // every 3 s, so a steady frame allocates nothing.
  for (;;) {
    co_await engine::WaitUntil{[this] {
      return PlayerController && PlayerController->_isGrounded && PlayerController->IsPlaying;
    }};
    CheckPoint = PlayerController->transform().position();
    co_await engine::WaitSeconds{kCheckPointInterval};
  }
}

void ManagerController::AddCoin(int coin) {
  Coin += coin;
  if (GamePage) GamePage->SetCoin(Coin);
  std::optional<GameMode> mode = CurrentMode();
  if (!mode) return;
  switch (*mode) {
    case GameMode::Troll:
      Prefs::SetInt(PrefKeys::kTrollCoin, Coin);
      return;
    case GameMode::Modern:
      Prefs::SetInt(PrefKeys::kModernCoin, Coin);
      return;
    case GameMode::Classic:
      // One conversion per call, however many coins arrived.
      if (Coin >= kClassicCoinsPerLife) {
        Coin -= kClassicCoinsPerLife;
        Live += 1;
        if (GamePage) {
          GamePage->SetLive(Live);
          GamePage->SetCoin(Coin);
        }
        // The life is stored before the coins it cost: a run cut short in between keeps both
        // rather than losing the life.
        Prefs::SetInt(PrefKeys::kClassicLife, Live);
      }
      Prefs::SetInt(PrefKeys::kClassicCoin, Coin);
      return;
  }
}

void ManagerController::AddScore(int score) {
  Score += score;
  if (GamePage) GamePage->SetScore(Score);
  std::optional<GameMode> mode = CurrentMode();
  if (mode == GameMode::Classic && Score >= kClassicPointsPerLife) {
    Score -= kClassicPointsPerLife;
    Live += 1;
    // As with coins: the life first, then the points it cost.
    Prefs::SetInt(PrefKeys::kClassicLife, Live);
    Prefs::SetInt(PrefKeys::kClassicScore, Score);
    if (GamePage) {
      GamePage->SetScore(Score);
      GamePage->SetLive(Live);
    }
  } else if (mode == GameMode::Modern && Score >= kModernPointsPerCoin) {
    int total = Score;
    Score = total % kModernPointsPerCoin;
    Coin += total / kModernPointsPerCoin;
    if (GamePage) {
      GamePage->SetScore(Score);
      GamePage->SetCoin(Coin);
      PulseHudText(GamePage->ScoreTextTransform);
      PulseHudText(GamePage->CoinTextTransform);
    }
    Prefs::SetInt(PrefKeys::kModernCoin, Coin);
  }
}

void ManagerController::PulseHudText(engine::Transform* text) {
  if (!text) return;
  Vec3 normal = text->localScale();
  engine::Tween::Scale(*text, normal * kHudPulseScale, kHudPulseSeconds)
      .SetLoops(2, engine::LoopType::Yoyo);
}

void ManagerController::AddLive(int live) {
  Live += live;
  if (GamePage) GamePage->SetLive(Live);
}

void ManagerController::UpdateTopBar() {
  if (!GamePage) return;
  GamePage->SetCoin(Coin);
  GamePage->SetScore(Score);
  GamePage->SetLive(Live);
  GamePage->SetTimePlay(TimePlay);
}

void ManagerController::CreateNewLevel() {
  UpdateTopBar();
  if (GamePage) GamePage->ShowInfor();
}

void ManagerController::NextLevel() {
  GameMap* map = GameMap::Instance;
  if (!map) return;
  map->Level += 1;
  if (map->Level > 4) {
    map->Level = 1;
    map->Map += 1;
    if (map->Map > 8) map->Map = 1;
  }
  if (PlayerController) PlayerController->ResetPlayer(PlayerController->IsBig);
}

void ManagerController::Reset() {
  if (PlayerController) PlayerController->ResetPlayer(false);
  Prefs::SetInt(PrefKeys::kClassicScore, 0);
  Prefs::SetInt(PrefKeys::kClassicCoin, 0);
  Prefs::SetInt(PrefKeys::kClassicLife, 3);
  Prefs::SetInt(PrefKeys::kClassicMap, 1);
  Prefs::SetInt(PrefKeys::kClassicLevel, 1);
  LoadInfor();
}

void ManagerController::LoadInfor() {
  Coin = Prefs::GetInt(PrefKeys::kClassicCoin, 0);
  Score = Prefs::GetInt(PrefKeys::kClassicScore, 0);
  Live = Prefs::GetInt(PrefKeys::kClassicLife, 3);
  if (GameMap::Instance) {
    GameMap::Instance->Map = Prefs::GetInt(PrefKeys::kClassicMap, 1);
    GameMap::Instance->Level = Prefs::GetInt(PrefKeys::kClassicLevel, 1);
  }
}

void ManagerController::SaveGame() {
  Prefs::SetInt(PrefKeys::kClassicScore, Score);
  Prefs::SetInt(PrefKeys::kClassicCoin, Coin);
  Prefs::SetInt(PrefKeys::kClassicLife, Live);
  if (GameMap::Instance) {
    Prefs::SetInt(PrefKeys::kClassicMap, GameMap::Instance->Map);
    Prefs::SetInt(PrefKeys::kClassicLevel, GameMap::Instance->Level);
  }
  Prefs::Checkpoint();
}
