#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

/// A full-screen page: shown with a fade and a slight zoom, hidden with a fade. Its object
/// carries a canvas group (for the fade) and a rectangle (for the zoom).
class BasePage : public engine::Component {
 public:
  /// Seconds of the fade in and out.
  static constexpr float kFadeSeconds = 0.5f;
  /// The page grows from this fraction of its size while it fades in.
  static constexpr float kShowStartScale = 0.9f;

  BasePage() { SetCallbacks(0); }

  /// Activates the page and fades it in.
  virtual void ShowPage();
  /// Fades the page out; `OnAnimationComplete` follows.
  virtual void HidePage();
  /// The end of the fade out: releases the page manager's lock and deactivates the page.
  void OnAnimationComplete();

 protected:
  engine::CanvasGroup* Group() const;
};
