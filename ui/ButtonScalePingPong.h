#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

/// An element that pulses while shown: from its size to `scaleTarget` and back, each way in
/// `timeScale` seconds, for as long as it stays shown.
class ButtonScalePingPong : public engine::Component {
 public:
  engine::Vec3 scaleTarget{1.1f, 1.1f, 1};
  float timeScale = 0.2f;

  ButtonScalePingPong() { SetCallbacks(0); }
  void OnEnable() override;
  void OnDisable() override;
};
