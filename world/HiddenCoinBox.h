#pragma once

#include "engine/core/Sequence.h"
#include "world/BasicBox.h"

/// The brick-looking multi-coin block: every strike pays a coin and 200 points; the first
/// strike 3 s or more after the opening one is the last.
class HiddenCoinBox : public BasicBox {
 public:
  /// How long the block keeps paying after its first strike, in seconds.
  static constexpr float kOpenSeconds = 3.0f;

  /// The running CountTime sequence.
  engine::SequenceHandle _countTime;
  /// The first strike has happened and the timer runs.
  bool _isOpen = false;
  /// Seconds since the first strike.
  float _timeCount = 0;

  void OnEnable() override;
  void PlayerHitBox() override;
  /// Adds up the frame times for as long as the block is active.
  engine::Sequence CountTime();
};
