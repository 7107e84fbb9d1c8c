/*
 * Works out, from the view's size and the camera, the size of the art-pixel target, the part of
 * the world it shows and where it lands in the view.
 */
#include "engine/render/ArtResolution.h"

#include <cmath>

namespace engine {

ArtResolution ArtResolution::Plan(Vec2 viewPixels, Vec2 center, float halfHeight,
                                  float artPixelsPerUnit) {
  ArtResolution plan;
  if (viewPixels.x <= 0 || viewPixels.y <= 0 || halfHeight <= 0 || artPixelsPerUnit <= 0) {
    return plan;
  }
  const float ppu = artPixelsPerUnit;
  // The camera's view in art pixels.
  const float artHeight = 2 * halfHeight * ppu;
  const float artWidth = artHeight * viewPixels.x / viewPixels.y;
  const float fit = viewPixels.y / artHeight;
  const float whole = std::round(fit);
  // With halfHeight 7.5 at 16 pixels per unit the art is 240 high: a 720 view gives scale 3, while
  // 1080 gives 4.5, whose rounded 5 misses by 120 pixels, so 4.5 is kept.
  plan.integerScale = whole >= 1 && std::abs(whole * artHeight - viewPixels.y) <= kIntegerFillSlack;
  plan.scale = plan.integerScale ? whole : fit;
  plan.worldArea = {0, 0, viewPixels.x, viewPixels.y};

  // The view's top-left corner in art pixels of the world (x right, y down), split into the
  // whole pixel where the target starts and the remainder.
  const float left = center.x * ppu - artWidth * 0.5f;
  const float top = -center.y * ppu - artHeight * 0.5f;
  const float startX = std::floor(left);
  const float startY = std::floor(top);
  // Flooring the start can uncover almost one art pixel at the far edge; the extra pixel covers
  // it.
  plan.targetWidth = static_cast<int>(std::ceil(artWidth)) + 1;
  plan.targetHeight = static_cast<int>(std::ceil(artHeight)) + 1;
  const float tw = static_cast<float>(plan.targetWidth);
  const float th = static_cast<float>(plan.targetHeight);

  plan.targetView.viewSize = {tw, th};
  plan.targetView.halfHeight = th / (2 * ppu);
  // The target counts y downwards and the world upwards, hence the minus sign.
  plan.targetView.center = {(startX + tw * 0.5f) / ppu, -(startY + th * 0.5f) / ppu};

  // Shifts the picture back by the floored remainder: left -10.25 starts at -11, so at scale 3
  // dest.x is -2.25.
  plan.dest = {plan.worldArea.x - (left - startX) * plan.scale,
               plan.worldArea.y - (top - startY) * plan.scale, tw * plan.scale, th * plan.scale};

  plan.screenView.center = center;
  plan.screenView.halfHeight = halfHeight;
  plan.screenView.viewSize = {plan.worldArea.w, plan.worldArea.h};
  plan.screenView.origin = {plan.worldArea.x, plan.worldArea.y};
  return plan;
}

}  // namespace engine
