#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

/// A menu button's action, fired by a click or tap on the button of its object (and by the
/// key focus pressing it). The plain base fires at once; the press effects first play their
/// short animation and ignore presses meanwhile.
class ButtonBase : public engine::Component {
 public:
  /// The action. Scene-configured.
  engine::UiEvent OnClick;
  /// The button accepts a press (false while an effect plays).
  bool Active = true;

  ButtonBase() { SetCallbacks(0); }
  /// Listens to the button on this object.
  void Awake() override;
  /// The press: fires the action.
  virtual void OnPointerClick();
};
