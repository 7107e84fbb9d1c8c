#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

/// Walking for the power-ups: along the ground at `Speed`, turning round at solid walls (a
/// trigger never turns it). Every walk starts towards the right.
class ItemMove : public engine::Component {
 public:
  /// World units per second.
  float Speed = 2;
  /// The last wall probe.
  engine::RaycastHit Hit;
  /// Current direction; false means right.
  bool _isMoveLeft = false;

  ItemMove() { SetCallbacks(kUpdate); }

  void OnEnable() override;
  void Update() override;

 protected:
  /// One frame of walking: probe the wall ahead, then turn or move.
  void Walk();
};
