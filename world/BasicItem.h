#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

/// The base of every object the item layer places. `InitBox()` runs once the builder has put
/// the object at its cell: a block records its resting place there. The blocks' strikes and
/// the items' behaviours come with their own work.
class BasicItem : public engine::Component {
 public:
  virtual void InitBox();
  /// The local position recorded by InitBox.
  engine::Vec3 restingPosition{};
};
