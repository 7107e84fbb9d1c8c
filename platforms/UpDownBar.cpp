/*
 * Parents the hero's root transform to the bar on trigger entry, so he moves with it, and
 * unparents him on trigger exit or when the bar is disabled.
 */
#include "platforms/UpDownBar.h"

#include "engine/core/Transform.h"
#include "player/PlayerController.h"

void UpDownBar::OnTriggerEnter(engine::Collider& /*other*/) {
  PlayerController* hero = PlayerController::Instance;
  if (hero && hero->PlayerTransform && hero->IsPlaying)
    hero->PlayerTransform->SetParent(&transform());
}

void UpDownBar::OnTriggerExit(engine::Collider& /*other*/) {
  Release();
}

void UpDownBar::OnDisable() {
  Release();
}

void UpDownBar::Release() {
  PlayerController* hero = PlayerController::Instance;
  // The parent check leaves him alone when another platform has already taken him.
  if (hero && hero->PlayerTransform && hero->PlayerTransform->parent() == &transform()) {
    hero->PlayerTransform->SetParent(nullptr);
  }
}
