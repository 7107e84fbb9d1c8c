#pragma once

#include "ui/ButtonEffect.h"

/// Press effect: the button shrinks a little and comes back.
class ButtonScaleIn : public ButtonEffect {
 public:
  static constexpr float kPressedScale = 0.95f;

 protected:
  engine::TweenRef StartEffect() override;
};
