#pragma once

#include "engine/ui/UiGraphic.h"

namespace engine {

struct Sprite;

/// A picture stretched over its rectangle, or a plain colour without a sprite. With `sliced`
/// and borders, the corners keep their size and the edges and centre stretch (9-slice), for
/// panels and buttons of any size.
class UiImage : public UiGraphic {
 public:
  /// Insets of the 9-slice frame, in sprite pixels.
  struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Borders&) const = default;
  };

  /// Not owned (sprites live in the sprite-sheet cache); nullptr fills with `color`.
  const Sprite* sprite = nullptr;
  bool sliced = false;
  Borders borders;

  void Draw(ScreenDraw& draw, const ScreenRect& rect, const Color& tint,
            float pixelsPerUnit) const override;
  /// Screen pixels a sprite pixel of a sliced frame's border takes at `pixelsPerUnit` screen
  /// pixels per canvas unit (0 without a sprite).
  float BorderPixelScale(float pixelsPerUnit) const;

 private:
  void DrawSliced(ScreenDraw& draw, const ScreenRect& rect, const Color& color,
                  float pixelsPerUnit) const;
};

}  // namespace engine
