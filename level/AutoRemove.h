#pragma once

#include "engine/core/Component.h"

/// Returns its object to the object pool `DelayTime` seconds of game time after each
/// activation.
class AutoRemove : public engine::Component {
 public:
  AutoRemove();

  /// Seconds of game time.
  float DelayTime = 1.5f;

  void OnEnable() override;

  /// Recycles the object (the delayed call).
  void RemoveObject();
};
