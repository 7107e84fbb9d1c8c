#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/ScreenRect.h"

namespace engine {

class ScreenDraw;

/// Something a UI element draws in its rectangle (an image, a text). Its colour multiplies the
/// picture; a button's state tint and the canvas groups' alpha multiply on top when it is drawn.
/// With `raycastTarget` it catches pointers (and hides what lies under it from them).
class UiGraphic : public Component {
 public:
  UiGraphic();

  Color color = Color::White();
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// The tint a button shows its state with (white when none).
  const Color& stateTint() const { return stateTint_; }
  void SetStateTint(const Color& tint) { stateTint_ = tint; }

  /// Draws into `rect` (screen pixels) with `tint` applied; `pixelsPerUnit` is the screen
  /// pixels per canvas unit at this element (canvas scale times the element's scale).
  virtual void Draw(ScreenDraw& draw, const ScreenRect& rect, const Color& tint,
                    float pixelsPerUnit) const = 0;

 private:
  Color stateTint_ = Color::White();
};

}  // namespace engine
