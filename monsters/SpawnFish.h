#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Transform;
}

/// A fish spot at the bottom of the level: while the hero is within 5 units of it (across),
/// it throws a fish up from the level's bottom row every 5 seconds, the first 2 seconds after
/// he comes in range. Three fish in four leap rightwards from the left part of the screen, the
/// rest leftwards from the right part.
class SpawnFish : public engine::Component {
 public:
  /// Horizontal distance from the spot within which fish come, units (inclusive).
  static constexpr float kRange = 5.0f;
  /// Seconds between fish.
  static constexpr float kEvery = 5.0f;
  /// The clock at activation: the first fish comes 2 s after the hero gets in range.
  static constexpr float kClockAtActivation = 3.0f;
  /// A fish's scale; its template is drawn for it.
  static constexpr float kFishScale = 0.4f;
  /// Horizontal reach of the launch point from the camera, units; speeds of the leap, units per
  /// second.
  static constexpr float kMaxCameraOffset = 8.0f;
  static constexpr float kMinLeapAcross = 3.0f, kMaxLeapAcross = 5.0f;
  static constexpr float kMinLeapUp = 6.0f, kMaxLeapUp = 8.0f;

  SpawnFish();

  /// The spot whose x is compared with the hero's (set on the template).
  engine::Transform* SpawnFishTranform = nullptr;
  bool IsActive = false;
  /// Seconds counted while the hero is in range.
  float CountTime = 0;

  void OnEnable() override;
  /// Stops a fish that is waiting to come.
  void OnDisable() override;
  void Update() override;

  /// Waits `time` seconds, then creates one fish.
  engine::Sequence CreateFishs(float time);
  /// Creates one fish now.
  void CreateFish();
  /// Starts `CreateFishs(0)`.
  void CreateFishDelay();
};
