#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Transform;
}
class Pipe;

/// The hero. This first version carries the state and operations the level builder and the
/// hub rely on; movement, contacts, power states and the pipe, finish and death sequences
/// arrive with the hero's own work.
class PlayerController : public engine::Component {
 public:
  static inline PlayerController* Instance = nullptr;

  bool IsPlaying = true;
  bool IsBig = false;
  /// Fire power.
  bool CanAttack = false;
  bool IsProteced = false;
  /// Star power.
  bool IsImmortal = false;
  bool _isGrounded = false;
  bool _isSlipOn = false;
  engine::Transform* PlayerTransform = nullptr;
  uint32_t GroundMask = 0;
  /// The pipe being travelled.
  Pipe* PipeCollider = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Back to a fresh, playing hero of the given size.
  void ResetPlayer(bool isBig);
  /// Faces right again.
  void ResetFacingDirect();
  /// One second of protection after a continue.
  engine::Sequence SmallProtect();
  /// Dies at once (time out, pits).
  void Kill();
  /// A hit: a big hero shrinks, a small one dies.
  void KillPlayer();
  void SetBig();
  void SetSmall();

  /// Deaths recorded until the death sequence exists (tests read it).
  int deathCount() const { return deathCount_; }

 private:
  int deathCount_ = 0;
};
