#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "level/PipeType.h"
#include "player/HeroMovement.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteAnimator;
class Transform;
}  // namespace engine
class Pipe;

/// The hero: one component on the hero's object, registered as `Instance`. Horizontal motion is
/// kinematic (the local position moves after a side cast finds the way free), vertical motion
/// is physical (the code sets the body's gravity scale and vertical velocity). Its definitions
/// are spread over files by concern: the frame and input (PlayerController.cpp), running,
/// jumping and the casts (PlayerMovement.cpp), contacts (PlayerContacts.cpp), size and
/// protection (PlayerPowerStates.cpp), the scripted stretches (PlayerSequences.cpp) and
/// throwing (PlayerAttack.cpp).
class PlayerController : public engine::Component, public engine::SceneInstance<PlayerController> {
 public:
  // --- Scene settings ---------------------------------------------------------------------
  /// Body collider while big; its object is active only while big.
  engine::Collider* BigCenter = nullptr;
  /// Body collider while small.
  engine::Collider* SmallCenter = nullptr;
  /// The active skeleton: the child "AnimationSmall" or "AnimationBig".
  engine::SpriteAnimator* PlayerAnimation = nullptr;
  /// The hero's own transform; the camera follows it.
  engine::Transform* PlayerTransform = nullptr;
  engine::Rigidbody* PlayerRigid = nullptr;
  /// Transform of the active body collider: the bottom centre of the body, where casts start.
  engine::Transform* ColliderTransform = nullptr;
  /// Layers that stop the hero: ground, blocks, platforms.
  uint32_t GroundMask = 0;
  /// Layers of blocks struck from below; every collider there carries a block.
  uint32_t BoxMask = 0;
  /// Layers of pipe mouths.
  uint32_t PipeMask = 0;
  /// Layers the body search looks at.
  uint32_t DetectMask = 0;
  /// Layers the stomp search and the fireballs look at.
  uint32_t MonsterMask = 0;
  /// Template name of the fireball.
  std::string PlayerBullet = "PlayerBullet";
  /// Sorting order of the skeletons outside a pipe (inside one it is kPipeOrder).
  int NormalOrder = 1;

  // --- Tuning -----------------------------------------------------------------------------
  /// Sorting order inside a pipe: behind the tiles, so the pipe hides the hero.
  static constexpr int kPipeOrder = -5;

  // --- State ------------------------------------------------------------------------------
  /// The pipe mouth being entered (Classic and Troll).
  Pipe* PipeCollider = nullptr;
  /// Result of the last single cast.
  engine::RaycastHit _hit;
  /// Width and height of the active body collider's bounds (world units).
  engine::Vec2 _boundsize{};
  /// Origin of the last side or head cast.
  engine::Vec2 _rayCastPosition{};
  /// Hero position at the end of the previous frame.
  engine::Vec2 _oldPosition{};
  /// Top running speed, units per second.
  float _moveSpeed = HeroMovement::kRunSpeed;
  /// Current horizontal speed, units per second, positive to the right.
  float _curSpeed = 0.0f;
  /// Acceleration rate (fraction of the gap per second).
  float _timeToLerp = HeroMovement::kRunLerpRate;
  /// Seconds of held-jump boost used in the current jump.
  float _timeForJumpHigher = 0.0f;
  bool _isGrounded = false;
  /// From Jump() until the first physics step that finds the hero grounded and not rising.
  bool _isJumping = false;
  bool _canJumpHigher = false;
  /// Input opposes the current speed.
  bool _isDrifting = false;
  /// A fireball went less than 0.2 s ago.
  bool _isAttacking = false;
  /// Fire power.
  bool CanAttack = false;
  /// Under player control.
  bool IsPlaying = true;
  /// Travelling through a pipe: all input is ignored.
  bool _isSlipOn = false;
  /// Seconds spent pushing right without moving while grounded.
  float _countTimePress = 0.0f;
  bool IsBig = false;
  /// Short protection after a hit.
  bool IsProteced = false;
  /// Star power.
  bool IsImmortal = false;
  /// The player is steering: set by a move operation, cleared by a frame without horizontal
  /// input (see PlayerHitBar).
  bool _isMoving = false;
  /// Results of the last multi-hit cast.
  std::vector<engine::RaycastHit> _hits;
  /// Results of the last overlap test.
  std::vector<engine::Collider*> _overlaps;
  /// On-screen right, left and down buttons; down is also set by the pushing timer.
  bool _isMoveRight = false;
  bool _isMoveLeft = false;
  bool _isMoveDown = false;
  /// Sorting order of the hero's rendering.
  int _order = 1;
  /// Role of the Modern pipe being used.
  PipeType PipeMode = PipeType::exit;
  /// Where a hit last killed the hero.
  engine::Vec2 DiePosition{};

  PlayerController();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // --- Controls (PlayerController.cpp) ----------------------------------------------------
  void ButtonLeftEnter() { _isMoveLeft = true; }
  void ButtonLeftExit() { _isMoveLeft = false; }
  void ButtonRightEnter() { _isMoveRight = true; }
  void ButtonRightExit() { _isMoveRight = false; }
  void ButtonDownEnter() { _isMoveDown = true; }
  void ButtonDownExit() { _isMoveDown = false; }

  // --- Movement (PlayerMovement.cpp) ------------------------------------------------------
  /// Starts a jump (playing and grounded only): vertical speed 10.
  void Jump();
  /// The held-jump boost: 6.4 × dt more upward speed per frame for at most 0.25 s.
  void JumpHigher();
  /// A bounce: gravity scale 2 and vertical speed `v` (units per second).
  void SmallJump(float v);
  /// One frame of running.
  void MoveLeft();
  void MoveRight();
  /// Whether solid ground is under the feet; breaks crumbling stands it finds.
  bool CheckGround();
  /// The collider of a block that is not spent right above the head, or null.
  engine::Collider* CheckHeader();
  /// Face right.
  void ResetFacingDirect();
  /// The star companion left: star power ends.
  void OnTienExit() { IsImmortal = false; }

  // --- Contacts (PlayerContacts.cpp) ------------------------------------------------------
  /// The body search: items, monsters, hazards, springs, the finish, the key, the bottom.
  void CheckCollition();
  /// The stomp search under the feet.
  void CheckHitMonster();
  /// A trap touched from any side kills unless the hero is protected or has star power.
  void CheckTraps();
  /// Spring launch: vertical speed 15.
  void PlayerHitLoxo(engine::Collider& spring);
  /// A platform caught the hero: it stops unless the player is steering this frame.
  void PlayerHitBar();

  // --- Power states (PlayerPowerStates.cpp) -----------------------------------------------
  void SetBig();
  void SetSmall();
  /// A hit: shrink when big, otherwise die.
  void KillPlayer();
  /// Die at once (time out).
  void Kill();
  /// Protection with blinking: 1 s (small) or 3 s (big) of game time.
  engine::Sequence SmallProtect();
  engine::Sequence BigProtect();
  /// Blinks white and half-grey every six frames until stopped by name.
  engine::Sequence ChangeColor();
  /// Back to a playing hero, small or big.
  void ResetPlayer(bool isBig);
  void ReactivePlayer();

  // --- Sequences (PlayerSequences.cpp) ----------------------------------------------------
  /// Sink into the pipe found by the pipe test.
  void SlipVertical();
  /// Walk into the side pipe found by the pipe test.
  void SlipHorizotal();
  /// Slide down the pole whose collider was touched, then walk off.
  void StartFlagPole(engine::Collider& pole);
  engine::Sequence MoveToFinish();
  /// How far right of where he stands the walk off the pole may go: up to its full length,
  /// short of a wall and of the floor's end.
  float WalkOffReach();
  /// Walk to the story end key.
  void PlayerHitKey();
  /// The death sequence: continue offer or game over.
  engine::Sequence LoadNewLevel();
  /// Clear the level and show the game-over screen.
  void SetGameover();

  // --- Fireballs (PlayerAttack.cpp) -------------------------------------------------------
  /// Throw a fireball (fire power, at most one per 0.2 s).
  void PlayerAttack();
  engine::Sequence AttackComplete();

  /// Deaths so far (hits that killed and time-outs).
  int deathCount() const { return deathCount_; }
  /// The least x the hero may stand at: a body width inside the view's left edge, which
  /// never scrolls back; no limit without a camera.
  float LeftLimit() const;

 private:
  void ReadHorizontalInput();
  void ReadActionInput();
  /// No horizontal input: coast and slow down.
  void ReleaseMove();
  /// The free-path test of a side cast of `length` towards `direction` (±1).
  bool SidePathFree(float direction, float length);
  /// Whether the hero may move further left (the view never scrolls back).
  bool AboveLeftEdge() const;
  void MoveBy(float dx);
  void PlayOnce(const char* clip);
  void PlayLoop(const char* clip);
  bool FacingLeft() const;
  void Face(bool left);
  void TryPipe();
  void TryModernPipe(engine::Collider& mouth);
  void TryClassicPipe(engine::Collider& mouth);
  /// Makes `body` and the skeleton `skeletonName` the active ones.
  void UseBody(engine::Collider* body, engine::Collider* other, const char* skeletonName);
  void SetBodyCollidersActive(bool active);
  /// The steps shared by both deaths.
  void Die();
  engine::Sequence Protect(float seconds);
  void StartPipeTravel();
  void ArriveThroughPipe();
  engine::Sequence ContinueOrGameOver(bool offerContinue);
  void ApplyContact(engine::Collider& collider);
  void TouchMonster(engine::Collider& monster);
  /// Fire, bullets and traps: a hit unless protected or under star power.
  void TouchHazard();
  void TouchFinish(engine::Collider& pole);
  void StompAt(engine::Collider& collider);
  float FrameTime() const;
  /// Calls the struck block's hit reaction.
  void StrikeBlock(engine::Collider& block);
  engine::Vec2 Position() const;

  int deathCount_ = 0;
};
