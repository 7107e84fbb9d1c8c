#pragma once

#include "engine/core/Vector.h"
#include "ui/ButtonEffect.h"

/// Press effect: the button grows to `Target` and comes back.
class ButtonScaleOut : public ButtonEffect {
 public:
  engine::Vec3 Target{1.1f, 1.1f, 1.1f};

 protected:
  engine::TweenRef StartEffect() override;
};
