/*
 * Turns the text's canvas-unit settings into a pixel style for the screen drawer; empty text draws
 * nothing.
 */
#include "engine/ui/UiText.h"

#include "engine/render/ScreenDraw.h"

namespace engine {

UiText::UiText() {
  raycastTarget = false;
}

void UiText::Draw(ScreenDraw& draw, const ScreenRect& rect, const Color& tint,
                  float pixelsPerUnit) const {
  if (text.empty()) return;
  TextStyle style;
  style.fontPixels = fontSize * pixelsPerUnit;
  style.color = color * tint;
  style.alignment = alignment;
  // A width of 0 turns wrapping off.
  style.wrapWidth = wrap ? rect.w : 0;
  draw.DrawText(text, rect, style);
}

}  // namespace engine
