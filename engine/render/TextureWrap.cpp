/*
 * Cuts a scrolled, repeated texture axis into spans by walking from the shifted start to each
 * copy's edge.
 */
#include "engine/render/TextureWrap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Pieces thinner than this (in texture widths) are rounding noise, not content.
constexpr float kMinPiece = 1e-6f;
}  // namespace

int SplitWrapped(float offset, float repeats, WrapSpan* out, int maxSpans) {
  if (!(repeats > 0) || maxSpans <= 0 || !std::isfinite(offset)) return 0;
  float u = offset - std::floor(offset);
  // An offset of -1e-9 rounds to exactly 1 here, which is the start of the next copy.
  if (u >= 1) u = 0;
  float position = 0;
  int count = 0;
  while (position < repeats - kMinPiece && count < maxSpans) {
    // With offset 0.25 and repeats 2 the pieces end at 0.75, 1.75 and 2.
    float pieceEnd = std::min(repeats, position + (1 - u));
    if (pieceEnd - position > kMinPiece) {
      out[count++] = {position / repeats, pieceEnd / repeats, u, u + (pieceEnd - position)};
    }
    position = pieceEnd;
    u = 0;
  }
  if (count > 0) out[count - 1].end = 1;
  return count;
}

}  // namespace engine
