#pragma once

namespace engine {

/// One piece of a wrapping texture along one axis: the part [start, end] of the quad's width
/// (or height) as fractions 0..1 shows the texture from u0 to u1 (fractions 0..1 of the picture).
struct WrapSpan {
  float start = 0, end = 0;
  float u0 = 0, u1 = 0;
};

/// Splits a quad showing `repeats` copies of a texture side by side, shifted left by `offset`
/// texture widths, into pieces that each stay within one copy. SDL has no wrapping texture
/// coordinates, so a scrolled background is drawn piece by piece. Returns the number of pieces
/// written (at most `maxSpans`; a non-positive `repeats` gives none).
int SplitWrapped(float offset, float repeats, WrapSpan* out, int maxSpans);

}  // namespace engine
