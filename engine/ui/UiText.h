#pragma once

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// Text in its rectangle, with the CJK-capable font of the render module: UTF-8, '\n' breaks
/// lines; placed inside the rectangle by `alignment`. With `wrap`, lines longer than the
/// rectangle's width break at spaces (or between CJK characters); text may overflow the
/// rectangle's height. Texts catch no pointers unless asked (labels on buttons let the press
/// reach the button either way).
class UiText : public UiGraphic {
 public:
  UiText();

  std::string text;
  /// Font size in canvas units (scaled with the canvas like everything else).
  float fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;

  void Draw(ScreenDraw& draw, const ScreenRect& rect, const Color& tint,
            float pixelsPerUnit) const override;
};

}  // namespace engine
