#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiButton;
class UiImage;
struct Sprite;
}  // namespace engine

/// The on-screen controls: left, right and down steer the hero while held, jump jumps when
/// pressed and keeps boosting the jump while held, fire throws. Several fingers may hold
/// several buttons at once. Each button shows its pressed picture while held. (Keyboards and
/// game controllers reach the hero as keys; see engine/input.)
class TouchControls : public engine::Component {
 public:
  /// One on-screen button and its two pictures. Scene-configured.
  struct Control {
    engine::UiButton* button = nullptr;
    engine::UiImage* image = nullptr;
    const engine::Sprite* normal = nullptr;
    const engine::Sprite* pressed = nullptr;
  };

  Control Left, Right, Down, Jump, Fire;

  TouchControls() { SetCallbacks(kUpdate); }

  /// Connects the buttons to the hero's operations.
  void Start() override;
  /// Boosts a held jump and shows which buttons are held.
  void Update() override;

 private:
  static void ShowState(const Control& control);

  /// The jump went down this frame: the press itself jumped, the boost starts next frame.
  bool jumpPressedThisFrame_ = false;
};
