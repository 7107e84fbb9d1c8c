#include "ui/TouchControls.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "player/PlayerController.h"

namespace {
PlayerController* Hero() {
  return PlayerController::Instance;
}

/// Calls `pressed` and `released` on the hero when `control`'s button is pressed and released.
void Hold(const TouchControls::Control& control, void (PlayerController::*pressed)(),
          void (PlayerController::*released)()) {
  if (!control.button) return;
  control.button->onPress.AddListener([pressed] {
    if (PlayerController* hero = Hero()) (hero->*pressed)();
  });
  control.button->onRelease.AddListener([released] {
    if (PlayerController* hero = Hero()) (hero->*released)();
  });
}
}  // namespace

void TouchControls::Start() {
  Hold(Left, &PlayerController::ButtonLeftEnter, &PlayerController::ButtonLeftExit);
  Hold(Right, &PlayerController::ButtonRightEnter, &PlayerController::ButtonRightExit);
  Hold(Down, &PlayerController::ButtonDownEnter, &PlayerController::ButtonDownExit);
  if (Jump.button) {
    Jump.button->onPress.AddListener([this] {
      jumpPressedThisFrame_ = true;
      if (PlayerController* hero = Hero()) hero->Jump();
    });
  }
  if (Fire.button) {
    Fire.button->onPress.AddListener([] {
      if (PlayerController* hero = Hero()) hero->PlayerAttack();
    });
  }
}

void TouchControls::Update() {
  PlayerController* hero = Hero();
  // Like the jump key: the frame of the press jumps, the frames it stays held boost.
  bool boost = !jumpPressedThisFrame_ && Jump.button && Jump.button->isPressed();
  jumpPressedThisFrame_ = false;
  if (boost && hero && hero->IsPlaying && !hero->_isSlipOn) hero->JumpHigher();
  for (const Control* control : {&Left, &Right, &Down, &Jump, &Fire}) ShowState(*control);
}

void TouchControls::ShowState(const Control& control) {
  if (!control.image || !control.button) return;
  const engine::Sprite* shown = control.button->isPressed() ? control.pressed : control.normal;
  if (shown) control.image->sprite = shown;
}
