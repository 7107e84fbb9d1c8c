/*
 * Moves the hero and probes the world around him. Running tests the side with a cast, then shifts
 * the local position while _curSpeed eases towards its target; jumps and bounces set the
 * rigidbody's velocity and gravity scale instead. The side, ground and head casts are sized by
 * _boundsize and placed by ColliderTransform, so UseBody must have chosen a body first. Single
 * casts share _hit and multi-hit casts share _hits, so a result has to be used before the next
 * cast overwrites it.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/GameMap.h"
#include "level/OtherMapPipe.h"
#include "level/Pipe.h"
#include "platforms/stand_destroy_block.h"
#include "player/HeroMovement.h"
#include "player/PlayerController.h"
#include "player/TrapTouch.h"
#include "ui/SoundController.h"
#include "world/BasicBox.h"

using engine::Physics;
using engine::Vec2;

using namespace HeroMovement;

namespace {
// Coasting looks two body widths ahead.
constexpr float kCoastReach = 2.0f;
constexpr float kGroundCastHeight = 0.01f;
// Together with half the box height this reaches about 0.105 below the feet, so a hero hovering
// slightly above the floor still counts as grounded.
constexpr float kGroundCastDistance = 0.1f;
constexpr float kHeadCastDistance = 0.05f;
constexpr float kHeadCastHeight = 0.02f;
// How far a pushing hero may have moved and still count as stopped by the wall.
constexpr float kWallStopRight = 0.00001f;
constexpr float kWallStopLeft = 0.0001f;
// Seconds of pushing against something before it counts as a down press (side pipes).
constexpr float kPushTime = 0.1f;
constexpr float kPipeProbeRadius = 0.01f;
constexpr float kPipeProbeDistance = 1.0f;
// The hero stands at a pipe's mouth when his feet are this close to the mouth's bottom.
constexpr float kPipeMouthTolerance = 0.03f;

// Clamping t keeps a long frame from overshooting: from 0 to 6 with t = 1.5 gives 6, not 9.
float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

bool FreeOrTrigger(const engine::RaycastHit& hit) {
  return !hit || hit.collider->isTrigger();
}

/// The block on `collider` when it can still be struck.
BasicBox* LiveBlock(engine::Collider* collider) {
  // Accepts null, so callers can pass the collider of a cast that hit nothing.
  if (!collider) return nullptr;
  auto* block = collider->gameObject().GetComponent<BasicBox>();
  return block && !block->IsActived ? block : nullptr;
}
}  // namespace

void PlayerController::MoveRight() {
  if (!IsPlaying) return;
  float dt = FrameTime();
  PlayerAnimation->speed = std::fabs(_curSpeed * 0.5f);
  _isMoving = true;
  if (_curSpeed < 0 && _isGrounded) {
    PlayOnce("quay lai");
    _isDrifting = true;
  } else {
    _isDrifting = false;
  }
  if (FacingLeft() && !_isDrifting) Face(false);
  // The reach grows by this frame's travel: at speed 5 and dt 0.02 it is 0.1 longer, so a fast
  // hero sees the wall before he would enter it.
  bool free = SidePathFree(1.0f, _boundsize.x * kSideReach + _curSpeed * dt);
  if (!_isJumping && !_isDrifting) PlayLoop("chay");
  float x = Position().x;
  if (free) {
    // Closes a fraction of the remaining gap. If dt * _timeToLerp is 0.1 and top speed 5, a
    // standing start gives 0.5, then 0.95, so acceleration fades near the top.
    _curSpeed = Lerp(_curSpeed, _moveSpeed, dt * _timeToLerp);
    MoveBy(_curSpeed * dt);
  } else if (x - _oldPosition.x <= kWallStopRight) {
    // The speed is dropped only when he has also gained no ground since the last frame; if
    // something else carried him right, it is kept.
    _curSpeed = 0;
    PlayerAnimation->speed = 1;
  }
  // Compares the position after this frame's move with the end of the last frame, so time adds up
  // only when nothing shifted him. With dt 0.03 the fourth such frame reaches 0.12 and passes the
  // 0.1 limit.
  if (_isGrounded && Position().x == _oldPosition.x) {
    _countTimePress += dt;
    if (_countTimePress >= kPushTime) {
      // ReadActionInput runs later in the same Update and takes this as a down press, which is how
      // pushing right enters a side pipe. MoveLeft has no such timer.
      _isMoveDown = true;
      _countTimePress = 0;
    }
  }
}

void PlayerController::MoveLeft() {
  if (!IsPlaying) return;
  float dt = FrameTime();
  PlayerAnimation->speed = std::fabs(_curSpeed * 0.5f);
  _isMoving = true;
  // Unlike turning right, the turn-around shows in the air too.
  if (_curSpeed > 0) {
    PlayOnce("quay lai");
    _isDrifting = true;
  } else {
    _isDrifting = false;
  }
  if (!FacingLeft() && !_isDrifting) Face(true);
  // Speed to the left is negative, so subtracting it lengthens the cast just as adding does in
  // MoveRight.
  bool free = SidePathFree(-1.0f, _boundsize.x * kSideReach - _curSpeed * dt);
  if (!_isJumping && !_isDrifting) PlayLoop("chay");
  if (!free) {
    if (_oldPosition.x - Position().x <= kWallStopLeft) {
      _curSpeed = 0;
      PlayerAnimation->speed = 1;
    }
    return;
  }
  // At the view's left limit he stays where he is, and _curSpeed is left unchanged.
  if (!AboveLeftEdge()) return;
  _curSpeed = Lerp(_curSpeed, -_moveSpeed, dt * _timeToLerp);
  MoveBy(_curSpeed * dt);
}

void PlayerController::ReleaseMove() {
  float dt = FrameTime();
  _countTimePress = 0;
  // From here until the next move call, PlayerHitBar may stop the hero.
  _isMoving = false;
  if (_curSpeed > kCoastThreshold) {
    if (SidePathFree(1.0f, kCoastReach * _boundsize.x)) MoveBy(_curSpeed * dt);
  } else if (_curSpeed < -kCoastThreshold && AboveLeftEdge()) {
    if (SidePathFree(-1.0f, kCoastReach * _boundsize.x)) MoveBy(_curSpeed * dt);
  } else {
    // Easing towards zero never quite arrives, so speeds within the threshold are cut to zero
    // here. A hero coasting left into the view's edge also ends up here.
    _curSpeed = 0;
  }
  if (_isGrounded) {
    _curSpeed = Lerp(_curSpeed, 0, dt * _timeToLerp * kGroundBraking);
    // An attack in progress keeps its animation instead of being replaced by the idle loop.
    if (!_isJumping && !_isAttacking) {
      PlayLoop("nghi");
      PlayerAnimation->speed = 1;
    }
  } else {
    _curSpeed = Lerp(_curSpeed, 0, dt * _timeToLerp);
  }
}

bool PlayerController::SidePathFree(float direction, float length) {
  Vec2 collider = ColliderTransform->position().xy();
  // ColliderTransform sits at the bottom centre, so half the height is added to centre a box as
  // tall as the body.
  _rayCastPosition = {collider.x, collider.y + _boundsize.y / 2};
  _hit = Physics::BoxCast(_rayCastPosition, {kSideCastWidth, _boundsize.y}, 0, {direction, 0},
                          length, GroundMask);
  return FreeOrTrigger(_hit);
}

bool PlayerController::AboveLeftEdge() const {
  return Position().x > LeftLimit();
}

float PlayerController::LeftLimit() const {
  ManagerController* hub = ManagerController::Instance;
  // Every x is greater than minus infinity, so AboveLeftEdge is true without a hub.
  if (!hub) return -std::numeric_limits<float>::infinity();
  // With LengMove 20, Cam_Width 9 and a body 1 wide, the hero may go left as far as 12.
  return hub->LengMove - hub->Cam_Width + _boundsize.x;
}

void PlayerController::MoveBy(float dx) {
  // Works on the local position, so a hero parented to a moving platform keeps its motion and adds
  // his own.
  engine::Vec3 local = PlayerTransform->localPosition();
  local.x += dx;
  PlayerTransform->SetLocalPosition(local);
}

void PlayerController::Jump() {
  if (!IsPlaying || !_isGrounded) return;
  // Cleared at once, so another Jump before the next ground test does nothing.
  _isGrounded = false;
  PlayerRigid->SetGravityScale(kGravityGrounded);
  if (GameMap::Instance) GameMap::Instance->CreateHitGroundEffect(Position());
  _canJumpHigher = true;
  PlayOnce("nhay  xuong");
  PlayerAnimation->speed = 1;
  _isJumping = true;
  PlayerRigid->SetVelocity({PlayerRigid->velocity().x, kJumpSpeed});
  _timeForJumpHigher = 0;
  if (SoundController::Instance)
    SoundController::Instance->PlayerSound(SoundController::Instance->Jump);
}

void PlayerController::JumpHigher() {
  if (!_canJumpHigher) return;
  // The time is checked before it is added, so the last frame may overshoot: with dt 0.02, 13
  // frames run, 0.26 s in all, adding 6.4 * 0.26 = 1.664 to the upward speed.
  if (_timeForJumpHigher < kJumpBoostTime) {
    float dt = FrameTime();
    _timeForJumpHigher += dt;
    Vec2 velocity = PlayerRigid->velocity();
    PlayerRigid->SetVelocity({velocity.x, velocity.y + kJumpBoost * dt});
  } else {
    _canJumpHigher = false;
  }
}

// Leaves _isJumping and _canJumpHigher alone, so a bounce neither starts a jump nor renews the
// boost.
void PlayerController::SmallJump(float v) {
  PlayerRigid->SetGravityScale(kGravityBounce);
  PlayerRigid->SetVelocity({PlayerRigid->velocity().x, v});
}

bool PlayerController::CheckGround() {
  // Traps are solid too: a hero nothing can hurt stands on them and jumps off again.
  Physics::BoxCastAll(ColliderTransform->position().xy(), {_boundsize.x, kGroundCastHeight}, 0,
                      {0, -1}, kGroundCastDistance, GroundMask | MonsterMask, _hits);
  bool grounded = false;
  // The loop goes on after the first solid floor, because every crumbling stand underfoot has to
  // break.
  for (const engine::RaycastHit& hit : _hits) {
    engine::Collider& floor = *hit.collider;
    if (!TrapTouch::GroundOrTrap(floor, GroundMask)) continue;
    if (floor.gameObject().CompareTag(Tags::kDestroy)) {
      if (auto* stand = floor.gameObject().GetComponent<stand_destroy_block>()) stand->Break();
    }
    // Triggers never ground the hero, though a crumbling stand that is one has still been broken
    // above.
    if (!grounded && !floor.isTrigger()) grounded = true;
  }
  return grounded;
}

engine::Collider* PlayerController::CheckHeader() {
  Vec2 collider = ColliderTransform->position().xy();
  _rayCastPosition = {collider.x, collider.y + _boundsize.y};
  // The thin ray goes first so that the block over the middle of the head wins; the full-width box
  // is only the fallback for a hero hitting with his edge, or under a spent block.
  _hit = Physics::Raycast(_rayCastPosition, {0, 1}, kHeadCastDistance, BoxMask);
  if (LiveBlock(_hit.collider)) return _hit.collider;
  Physics::BoxCastAll(_rayCastPosition, {_boundsize.x, kHeadCastHeight}, 0, {0, 1},
                      kHeadCastDistance, BoxMask, _hits);
  for (const engine::RaycastHit& hit : _hits) {
    if (LiveBlock(hit.collider)) return hit.collider;
  }
  return nullptr;
}

void PlayerController::StrikeBlock(engine::Collider& block) {
  if (BasicBox* box = LiveBlock(&block)) box->PlayerHitBox();
}

void PlayerController::TryPipe() {
  _hit = Physics::CircleCast(Position(), kPipeProbeRadius, {}, kPipeProbeDistance, PipeMask);
  if (!_hit) return;
  if (GameMap::Instance && GameMap::Instance->Mode == GameMode::Modern) {
    TryModernPipe(*_hit.collider);
  } else {
    TryClassicPipe(*_hit.collider);
  }
}

void PlayerController::TryModernPipe(engine::Collider& mouth) {
  auto* pipe = mouth.gameObject().GetComponent<OtherMapPipe>();
  if (!pipe || (pipe->Type != PipeType::exit && pipe->Type != PipeType::enter)) return;
  // A pipe whose level has no way out for it stays shut rather than swallow the hero.
  GameMap* map = GameMap::Instance;
  // The map needs no null check: TryPipe comes here only when GameMap::Instance exists and its
  // mode is Modern.
  if (!(pipe->Type == PipeType::exit ? map->SpawnTransform : map->FallTransform)) return;
  PipeMode = pipe->Type;
  SlipVertical();
}

void PlayerController::TryClassicPipe(engine::Collider& mouth) {
  // A mouth centred at y 3 and 2 high has its bottom at 2, so a hero at 2.02 may enter and one at
  // 2.1 may not.
  float mouthBottom = mouth.transform().position().y - mouth.bounds().size.y / 2;
  if (Position().y > mouthBottom + kPipeMouthTolerance) return;
  auto* pipe = mouth.gameObject().GetComponent<Pipe>();
  if (!pipe) return;
  // Recorded before the exit check, so an exit pipe is remembered too although the hero stays
  // outside.
  PipeCollider = pipe;
  if (pipe->IsOutPipe) return;
  if (pipe->IsHorizontalPipe) {
    SlipHorizotal();
  } else {
    SlipVertical();
  }
}

void PlayerController::ResetFacingDirect() {
  if (PlayerAnimation) PlayerAnimation->SetFlipX(false);
}

bool PlayerController::FacingLeft() const {
  return PlayerAnimation->flipX();
}

void PlayerController::Face(bool left) {
  PlayerAnimation->SetFlipX(left);
}

void PlayerController::PlayOnce(const char* clip) {
  PlayerAnimation->Play(clip, false);
}

void PlayerController::PlayLoop(const char* clip) {
  PlayerAnimation->Play(clip, true);
}
