#pragma once

#include "engine/core/Component.h"

/// The base of every object the level builders place and initialise: blocks and block-borne
/// hazards, coins, fire bars.
class BasicItem : public engine::Component {
 public:
  BasicItem() { SetCallbacks(0); }

  /// Called by the level builder once the object is placed and parented to the level root.
  /// Does nothing here; blocks record their resting height.
  virtual void InitBox() {}
};
