#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/render/ScreenDraw.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Sprite pixels per canvas unit: a sprite of 100 pixels per world unit shows one sprite pixel
// per canvas unit.
constexpr float kReferencePixelsPerUnit = 100;

// Three spans along one axis: the two borders and the stretched middle.
struct Spans {
  float edges[4];
};

// Splits `length` into [0, first, length - last, length], shrinking both borders alike when
// they do not fit.
Spans SplitSpan(float start, float length, float first, float last) {
  float fit = first + last > length && first + last > 0 ? length / (first + last) : 1;
  return {{start, start + first * fit, start + length - last * fit, start + length}};
}

}  // namespace

void UiImage::Draw(ScreenDraw& draw, const ScreenRect& rect, const Color& tint,
                   float pixelsPerUnit) const {
  Color c = color * tint;
  if (!sprite) return draw.FillRect(rect, c);
  if (sliced && borders != Borders{}) return DrawSliced(draw, rect, c, pixelsPerUnit);
  draw.DrawSprite(*sprite, rect, c);
}

float UiImage::BorderPixelScale(float pixelsPerUnit) const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return 0;
  return pixelsPerUnit * kReferencePixelsPerUnit / sprite->pixelsPerUnit;
}

void UiImage::DrawSliced(ScreenDraw& draw, const ScreenRect& rect, const Color& c,
                         float pixelsPerUnit) const {
  const PixelRect& source = sprite->rect;
  float screenPerSpritePixel = BorderPixelScale(pixelsPerUnit);
  // Screen rows run downwards: the top border comes first.
  Spans srcX = SplitSpan(0, float(source.w), borders.left, borders.right);
  Spans srcY = SplitSpan(0, float(source.h), borders.top, borders.bottom);
  Spans dstX = SplitSpan(rect.x, rect.w, borders.left * screenPerSpritePixel,
                         borders.right * screenPerSpritePixel);
  Spans dstY = SplitSpan(rect.y, rect.h, borders.top * screenPerSpritePixel,
                         borders.bottom * screenPerSpritePixel);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      PixelRect region{int(srcX.edges[column]), int(srcY.edges[row]),
                       int(srcX.edges[column + 1]) - int(srcX.edges[column]),
                       int(srcY.edges[row + 1]) - int(srcY.edges[row])};
      ScreenRect dest{dstX.edges[column], dstY.edges[row],
                      dstX.edges[column + 1] - dstX.edges[column],
                      dstY.edges[row + 1] - dstY.edges[row]};
      if (region.w <= 0 || region.h <= 0 || dest.w <= 0 || dest.h <= 0) continue;
      draw.DrawSpriteRegion(*sprite, region, dest, c);
    }
  }
}

}  // namespace engine
