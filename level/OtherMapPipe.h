#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "level/PipeType.h"

/// A Modern pipe: its role in the hidden bonus area's trips.
class OtherMapPipe : public engine::Component {
 public:
  OtherMapPipe() { SetCallbacks(0); }

  PipeType Type = PipeType::enter;

  /// Sets the role and puts the pipe at `position` (world, z 0).
  void Init(engine::Vec2 position, PipeType type);
};
