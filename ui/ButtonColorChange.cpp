/*
 * Supplies the tween for a press on a button; it lasts kHalfSeconds with or without a text.
 */
#include "ui/ButtonColorChange.h"

#include "engine/ui/UiText.h"
#include "engine/ui/UiTween.h"

namespace {
constexpr float kPressedAlpha = 0.5f;
}

engine::TweenRef ButtonColorChange::StartEffect() {
  auto* text = gameObject().GetComponentInChildren<engine::UiText>(true);
  if (!text) {
    // Nothing to fade: time the press all the same.
    return engine::Tween2::Float([] { return 0.0f; }, [](float) {}, 1, kHalfSeconds, &gameObject(),
                                 this);
  }
  // Covers only the way down to half alpha; nothing here restores the text.
  return engine::UiTween2::Fade(*text, kPressedAlpha, kHalfSeconds);
}
