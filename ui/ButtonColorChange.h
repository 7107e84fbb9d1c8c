#pragma once

#include "ui/ButtonEffect.h"

/// Press effect: the button's text fades to half and back.
class ButtonColorChange : public ButtonEffect {
 protected:
  engine::TweenRef StartEffect() override;
};
