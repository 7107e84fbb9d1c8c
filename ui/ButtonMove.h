/*
 * Supplies the moving press effect: the base holds direction and distance, and the four subclasses
 * differ only in the unit vector they pass.
 */
#pragma once

#include "engine/core/Vector.h"
#include "ui/ButtonEffect.h"

/// Press effect: the button moves `Leng` canvas units in its direction and back.
class ButtonMove : public ButtonEffect {
 public:
  // Multiplies the direction, so 10 with {0, -1} gives an offset of (0, -10).
  float Leng = 10;

 protected:
  explicit ButtonMove(engine::Vec2 direction) : direction_(direction) {}
  engine::TweenRef StartEffect() override;

 private:
  engine::Vec2 direction_;
};

class ButtonMoveDown : public ButtonMove {
 public:
  ButtonMoveDown() : ButtonMove({0, -1}) {}
};
class ButtonMoveLeft : public ButtonMove {
 public:
  ButtonMoveLeft() : ButtonMove({-1, 0}) {}
};
class ButtonMoveRight : public ButtonMove {
 public:
  ButtonMoveRight() : ButtonMove({1, 0}) {}
};
class ButtonMoveUp : public ButtonMove {
 public:
  ButtonMoveUp() : ButtonMove({0, 1}) {}
};
