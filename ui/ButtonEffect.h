#pragma once

#include "engine/tween/TweenEngine.h"
#include "ui/ButtonBase.h"

/// The shared press of the effect buttons: ignore presses while the effect plays, play it
/// (0.1 s towards the effect's target, 0.1 s back), then fire the action once. The effect runs
/// on real time, so the buttons of the pause popup work while the game stands still.
class ButtonEffect : public ButtonBase {
 public:
  /// Seconds of each half of the effect.
  static constexpr float kHalfSeconds = 0.1f;

  void OnPointerClick() override;

 protected:
  /// Starts the there-and-back tween of this effect.
  virtual engine::TweenRef StartEffect() = 0;
};
