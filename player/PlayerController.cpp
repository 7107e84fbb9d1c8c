/*
 * Runs the hero's frame and the physical half of his jump. Update refreshes the ground state;
 * then, while he is playing and outside a pipe, it applies running, then jump and attack input,
 * then the stomp, body and trap searches. FixedUpdate acts only during a jump: it switches gravity
 * past the top, ends the jump on landing and strikes blocks overhead. The two halves meet in
 * _isGrounded, _isJumping and _canJumpHigher.
 */
#include "player/PlayerController.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameMap.h"
#include "platforms/TienProtect.h"
#include "player/HeroMovement.h"

using engine::Input;
using engine::Key;

namespace {
// Room for every hit a multi-hit cast of the hero can make in a crowded spot, so that the
// casts never grow the vector during play.
constexpr size_t kHitCapacity = 32;
}  // namespace

PlayerController::PlayerController() {
  _hits.reserve(kHitCapacity);
  _overlaps.reserve(kHitCapacity);
}

void PlayerController::Awake() {
  ClaimInstance();
  if (!PlayerTransform) PlayerTransform = &transform();
  // Fills _boundsize and ColliderTransform, which the casts read.
  SetSmall();
}

void PlayerController::Start() {
  if (TienProtect::Instance) TienProtect::Instance->OnTienExit.push_back([this] { OnTienExit(); });
  // The level builder activates the hero when it builds a level.
  gameObject().SetActive(false);
}

void PlayerController::OnDestroy() {
  ReleaseInstance();
}

void PlayerController::FixedUpdate() {
  // A hero who merely walks off an edge has _isJumping false, so he gets neither the falling
  // gravity nor the head cast.
  if (!_isJumping || !PlayerRigid) return;
  if (PlayerRigid->velocity().y <= 0) {
    if (_isGrounded) {
      _isJumping = false;
    } else {
      PlayerRigid->SetGravityScale(HeroMovement::kGravityFalling);
      PlayOnce("nhay len");
      PlayerAnimation->speed = 1;
    }
  }
  engine::Collider* block = CheckHeader();
  engine::Vec2 velocity = PlayerRigid->velocity();
  if (block && velocity.y >= 0) {
    // The tiny downward speed ends the rise and fails the >= 0 test on the next step, so one bump
    // does not strike again.
    PlayerRigid->SetVelocity({velocity.x, -0.001f});
    _canJumpHigher = false;
    StrikeBlock(*block);
  }
}

void PlayerController::Update() {
  // Tests the old flag first, so the landing effect appears only on the change from air to ground.
  if (!_isGrounded && CheckGround()) {
    if (PlayerRigid) PlayerRigid->SetGravityScale(HeroMovement::kGravityGrounded);
    if (GameMap::Instance) GameMap::Instance->CreateHitGroundEffect(Position());
  }
  _isGrounded = CheckGround();
  if (!IsPlaying || _isSlipOn) return;
  ReadHorizontalInput();
  ReadActionInput();
  // Must precede the body search: a stomp's bounce leaves vertical speed above zero, and
  // TouchMonster hurts only at exactly zero.
  CheckHitMonster();
  CheckCollition();
  CheckTraps();
  _oldPosition = Position();
}

void PlayerController::ReadHorizontalInput() {
  if (Input::GetKey(Key::Left) || _isMoveLeft) {
    MoveLeft();
  } else if (Input::GetKey(Key::Right) || _isMoveRight) {
    MoveRight();
  } else {
    ReleaseMove();
  }
}

void PlayerController::ReadActionInput() {
  if (Input::GetKey(Key::Down) || _isMoveDown) {
    // The on-screen button acts once per press.
    _isMoveDown = false;
    if (!_isSlipOn && _isGrounded) TryPipe();
  }
  // The press frame only jumps; the boost starts with the next frame that still holds the key.
  if (Input::GetKeyDown(Key::Space)) {
    Jump();
  } else if (Input::GetKey(Key::Space)) {
    JumpHigher();
  }
  if (Input::GetKeyDown(Key::LeftControl) || Input::GetKeyDown(Key::RightControl)) {
    PlayerAttack();
  }
}

engine::Vec2 PlayerController::Position() const {
  return PlayerTransform->position().xy();
}

float PlayerController::FrameTime() const {
  return engine::Time::deltaTime();
}
