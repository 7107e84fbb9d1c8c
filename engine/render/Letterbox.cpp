/*
 * Fits a whole-pixel rectangle of a given aspect into an output and centres it, giving an empty
 * result for sizes that are not positive.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

ScreenRect LetterboxView(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
  if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return {};
  // Integer arithmetic so a window of exactly 16:9 gets no one-pixel bar from rounding.
  int64_t widthForFullHeight = int64_t{outputHeight} * aspectWidth / aspectHeight;
  int width = outputWidth;
  int height = outputHeight;
  // For 1000x1000 at 16:9 the full height would need 1777 pixels of width, so the width stays
  // 1000, the height becomes 562 and the bars are 219 each.
  if (widthForFullHeight <= outputWidth) {
    width = static_cast<int>(widthForFullHeight);
  } else {
    height = static_cast<int>(int64_t{outputWidth} * aspectHeight / aspectWidth);
  }
  // Very thin outputs can round down to 0; one pixel is the least.
  width = std::max(width, 1);
  height = std::max(height, 1);
  return {static_cast<float>((outputWidth - width) / 2),
          static_cast<float>((outputHeight - height) / 2), static_cast<float>(width),
          static_cast<float>(height)};
}

}  // namespace engine
