#pragma once

#include "monsters/MonsterBase.h"

/// The walker: paces left or right at `Speed` while awake and alive, and turns back at walls.
/// A wall is anything on the map's monster-ground layers just past its front edge, except a
/// trigger on the "Box" layer (a hidden block), which it walks through. There is no ledge
/// detection: gravity takes it over edges.
class MonsterMove1 : public MonsterBase {
 public:
  /// Height above the monster's origin of the wall probe, units.
  static constexpr float kProbeHeight = 0.1f;

  void Update() override;

 protected:
  /// One frame of walking: probe, turn or face, move.
  void Walk();
  /// Whether a probe result stops a walker (a hidden block never does).
  static bool IsWall(const engine::RaycastHit& hit);
};
