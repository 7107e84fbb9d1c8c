/*
 * Locks the button, plays a two-loop yoyo, then unlocks it and fires the action on completion.
 */
#include "ui/ButtonEffect.h"

void ButtonEffect::OnPointerClick() {
  if (!Active) return;
  Active = false;
  StartEffect().SetLoops(2, engine::LoopType::Yoyo).SetUnscaled().OnComplete([this] {
    Active = true;
    ButtonBase::OnPointerClick();
  });
}
