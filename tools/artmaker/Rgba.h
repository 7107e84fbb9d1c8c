#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace artmaker {

/// One 8-bit-per-channel colour with straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// `top` composited over `bottom` (straight alpha, "over" operator). Over a fully
/// transparent pixel the result is exactly `top`.
Rgba Over(Rgba top, Rgba bottom);

/// Fully transparent black: the colour of '.' and of unused sheet area.
inline constexpr Rgba kTransparent{0, 0, 0, 0};

/// Parses "#RRGGBB" (opaque) or "#RRGGBBAA" (case-insensitive); nullopt when malformed.
std::optional<Rgba> ParseHexColour(std::string_view text);

}  // namespace artmaker
