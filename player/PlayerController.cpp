#include "player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

void PlayerController::Awake() {
  Instance = this;
  if (!PlayerTransform) PlayerTransform = &transform();
}

void PlayerController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PlayerController::ResetPlayer(bool isBig) {
  IsBig = isBig;
  IsProteced = false;
  IsImmortal = false;
  IsPlaying = true;
  _isSlipOn = false;
  if (isBig) {
    SetBig();
  } else {
    SetSmall();
  }
}

void PlayerController::ResetFacingDirect() {}

engine::Sequence PlayerController::SmallProtect() {
  IsProteced = true;
  co_await engine::WaitSeconds{1.0f};
  IsProteced = false;
}

void PlayerController::Kill() {
  ++deathCount_;
  IsPlaying = false;
  engine::Log::Info("The hero died.");
}

void PlayerController::KillPlayer() {
  if (IsProteced || IsImmortal) return;
  if (IsBig) {
    SetSmall();
    return;
  }
  Kill();
}

void PlayerController::SetBig() {
  IsBig = true;
}

void PlayerController::SetSmall() {
  CanAttack = false;
  IsBig = false;
}
