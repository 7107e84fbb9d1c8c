/*
 * Reads colours from hex text and blends one straight-alpha colour over another, in integer
 * arithmetic.
 */
#include "tools/artmaker/Rgba.h"

namespace artmaker {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgba> ParseHexColour(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  const int count = static_cast<int>(text.size() - 1) / 2;
  // Alpha starts at 255 and is overwritten only by a fourth pair: "#FF8000" gives 255, 128, 0,
  // 255, while "#FF800080" ends with alpha 128.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (int i = 0; i < count; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

Rgba Over(Rgba top, Rgba bottom) {
  if (top.a == 255 || bottom.a == 0) return top;
  if (top.a == 0) return bottom;
  const int topA = top.a;
  // The bottom counts only as far as the top lets it through. With top alpha 128 over an opaque
  // bottom this is 255 * 127 / 255 = 127, so outA is 255. The early returns guarantee topA is at
  // least 1, so mix never divides by zero.
  const int bottomA = bottom.a * (255 - topA) / 255;
  const int outA = topA + bottomA;
  auto mix = [&](int t, int b) {
    // Alpha-weighted average, with outA / 2 added to round to nearest: 200 at alpha 128 over an
    // opaque 100 gives 38427 / 255 = 150.
    return static_cast<std::uint8_t>((t * topA + b * bottomA + outA / 2) / outA);
  };
  return Rgba{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
              static_cast<std::uint8_t>(outA)};
}

}  // namespace artmaker
