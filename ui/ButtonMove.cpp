/*
 * Tweens the button from its current anchored position to that position plus direction times
 * `Leng`.
 */
#include "ui/ButtonMove.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"

engine::TweenRef ButtonMove::StartEffect() {
  auto& rect = *GetComponent<engine::UiRect>();
  return engine::UiTween2::MoveAnchored(rect, rect.anchoredPosition + direction_ * Leng,
                                        kHalfSeconds);
}
