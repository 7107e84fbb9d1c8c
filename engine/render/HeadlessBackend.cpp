/*
 * Answers questions about text size through the shared text cache and draws nothing; DrawText
 * measures with the style's font size and wrap width, both rounded to whole pixels.
 */
#include "engine/render/HeadlessBackend.h"

#include <cmath>

#include "engine/render/TextCache.h"

namespace engine {

Vec2 HeadlessBackend::DrawText(std::string_view text, const ScreenRect&, const TextStyle& style) {
  return MeasureText(text, style.fontPixels, style.wrapWidth);
}

Vec2 HeadlessBackend::MeasureText(std::string_view text, float fontPixels, float wrapWidth) {
  return TextCache::Shared().Measure(text, static_cast<int>(std::lround(fontPixels)),
                                     static_cast<int>(std::lround(wrapWidth)));
}

}  // namespace engine
