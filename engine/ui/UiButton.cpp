/*
 * Tracks the ids of the pointers holding a button, sends its events as they come and go, and tints
 * the target graphic from that state. PointerDown must precede PointerUp for an id, or the release
 * is ignored.
 */
#include "engine/ui/UiButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

UiButton::UiButton() {
  SetCallbacks(0);
}

bool UiButton::IsHeldBy(int pointerId) const {
  return std::find(pointers_.begin(), pointers_.end(), pointerId) != pointers_.end();
}

void UiButton::PointerDown(int pointerId) {
  // A repeated down sends no second onPress.
  if (IsHeldBy(pointerId)) return;
  pointers_.push_back(pointerId);
  onPress.Invoke();
}

void UiButton::PointerUp(int pointerId, bool click) {
  if (!IsHeldBy(pointerId)) return;
  // Removed first, so listeners already find this pointer gone.
  std::erase(pointers_, pointerId);
  onRelease.Invoke();
  if (click) onClick.Invoke();
}

void UiButton::ShowState(bool groupsInteractable) {
  UiGraphic* target = Target();
  if (!target) return;
  if (!interactable || !groupsInteractable) {
    target->SetStateTint(disabledColor);
  } else {
    target->SetStateTint(isPressed() ? pressedColor : normalColor);
  }
}

void UiButton::OnDisable() {
  pointers_.clear();
  if (UiGraphic* target = Target()) target->SetStateTint(normalColor);
}

UiGraphic* UiButton::Target() const {
  return targetGraphic ? targetGraphic : GetComponent<UiGraphic>();
}

}  // namespace engine
