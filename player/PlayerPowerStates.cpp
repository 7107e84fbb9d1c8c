/*
 * Switches the hero between his small and big bodies and handles hits, death, protection and
 * reset. Size changes go through UseBody, which refreshes the bounds, collider transform and
 * animator that the movement code reads. A hit shrinks a big hero and starts a timed protection,
 * with the blinking as a second sequence stopped by name; a small hero goes through Die, which
 * hands over to LoadNewLevel. ResetPlayer makes him playable again.
 */
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Color.h"
#include "game/ManagerController.h"
#include "player/HeroMovement.h"
#include "player/PlayerController.h"

namespace {
constexpr float kSmallProtectSeconds = 1.0f;
constexpr float kBigProtectSeconds = 3.0f;
// The blink switches colour after this many frames' time.
constexpr float kBlinkFrames = 6.0f;
constexpr engine::Color kBlinkDim{0.5f, 0.5f, 0.5f, 0.5f};
// The dying hero hops up once and falls through the level.
constexpr float kDeathHopSpeed = 5.0f;
constexpr float kDeathGravity = 1.0f;

void SetObjectActive(engine::Collider* collider, bool active) {
  if (collider) collider->gameObject().SetActive(active);
}
}  // namespace

void PlayerController::SetSmall() {
  // Fire power never survives shrinking; SetBig leaves the flag as it is.
  CanAttack = false;
  UseBody(SmallCenter, BigCenter, "AnimationSmall");
  IsBig = false;
}

void PlayerController::SetBig() {
  UseBody(BigCenter, SmallCenter, "AnimationBig");
  IsBig = true;
}

void PlayerController::UseBody(engine::Collider* body, engine::Collider* other,
                               const char* skeletonName) {
  _order = NormalOrder;
  SetObjectActive(other, false);
  SetObjectActive(body, true);
  if (body) {
    _boundsize = body->bounds().size;
    ColliderTransform = &body->transform();
  }
  engine::Transform* skeleton = transform().Find(skeletonName);
  // Without the named child the body has changed but the old skeleton stays in use.
  if (!skeleton) return;
  engine::SpriteAnimator* previous = PlayerAnimation;
  // Off must come before on: when the same skeleton is chosen again both are one object, and the
  // reverse order would leave it hidden.
  if (previous) previous->gameObject().SetActive(false);
  PlayerAnimation = skeleton->gameObject().GetComponent<engine::SpriteAnimator>();
  skeleton->gameObject().SetActive(true);
  // The new figure carries on where the old one was: same facing, same tint.
  if (previous && previous != PlayerAnimation) {
    PlayerAnimation->SetFlipX(previous->flipX());
    PlayerAnimation->SetColor(previous->color());
  }
  PlayerAnimation->SetSortingOrder(_order);
}

void PlayerController::KillPlayer() {
  // CheckCollition goes on applying contacts after a death, so this keeps a second one from
  // counting another death.
  if (!IsPlaying) return;
  if (IsBig) {
    // Fire power goes with the size.
    SetSmall();
    StartSequence(BigProtect(), "BigProtect");
    return;
  }
  DiePosition = Position();
  Die();
}

void PlayerController::Kill() {
  // Skips the size and IsPlaying checks, so a big hero dies too, and DiePosition keeps its old
  // value.
  Die();
}

void PlayerController::Die() {
  ++deathCount_;
  // A dying hero leaves the platform carrying him: clearing the level must not take him along.
  PlayerTransform->SetParent(nullptr);
  IsPlaying = false;
  PlayOnce("chet");
  PlayerAnimation->speed = 1;
  PlayerRigid->SetVelocity({0, kDeathHopSpeed});
  PlayerRigid->SetGravityScale(kDeathGravity);
  // With both bodies off nothing holds him up; UseBody turns one on again at the reset.
  SetBodyCollidersActive(false);
  if (ManagerController::Instance) ManagerController::Instance->AddLive(-1);
  StartSequence(LoadNewLevel(), "LoadNewLevel");
}

void PlayerController::SetBodyCollidersActive(bool active) {
  SetObjectActive(BigCenter, active);
  SetObjectActive(SmallCenter, active);
}

engine::Sequence PlayerController::SmallProtect() {
  return Protect(kSmallProtectSeconds);
}

engine::Sequence PlayerController::BigProtect() {
  return Protect(kBigProtectSeconds);
}

engine::Sequence PlayerController::Protect(float seconds) {
  IsProteced = true;
  StartSequence(ChangeColor(), "ChangeColor");
  co_await engine::WaitSeconds{seconds};
  StopSequence("ChangeColor");
  // The blink may have been stopped on its dim colour.
  PlayerAnimation->SetColor(engine::Color::White());
  IsProteced = false;
}

engine::Sequence PlayerController::ChangeColor() {
  for (bool white = true;; white = !white) {
    PlayerAnimation->SetColor(white ? engine::Color::White() : kBlinkDim);
    // At a frame time of 0.02 s each colour lasts 0.12 s.
    co_await engine::WaitSeconds{kBlinkFrames * engine::Time::deltaTime()};
  }
}

void PlayerController::ResetPlayer(bool isBig) {
  // A new start ends any protection still blinking from before.
  StopSequence("BigProtect");
  StopSequence("ChangeColor");
  _curSpeed = 0;
  _isMoving = false;
  PlayerAnimation->speed = 1;
  PlayLoop("nghi");
  IsBig = isBig;
  // A stopped protection never reaches its own last line, so the flag has to be cleared here.
  IsProteced = false;
  IsImmortal = false;
  IsPlaying = true;
  _isSlipOn = false;
  PlayerRigid->SetGravityScale(HeroMovement::kGravityGrounded);
  PlayerRigid->SetVelocity({0, 0});
  if (isBig) {
    SetBig();
  } else {
    SetSmall();
  }
  // Comes after the size switch, since UseBody copies the old skeleton's tint, possibly a dim one,
  // to the new.
  PlayerAnimation->SetColor(engine::Color::White());
}

void PlayerController::ReactivePlayer() {
  ResetPlayer(IsBig);
}
