/*
 * Forwards the button's click to OnClick through a virtual call, so a derived class can change the
 * press.
 */
#include "ui/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"

void ButtonBase::Awake() {
  if (auto* button = GetComponent<engine::UiButton>()) {
    button->onClick.AddListener([this] { OnPointerClick(); });
  }
}

void ButtonBase::OnPointerClick() {
  OnClick.Invoke();
}
