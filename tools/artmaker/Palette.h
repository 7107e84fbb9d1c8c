#pragma once

#include <array>
#include <optional>
#include <string>

#include "tools/artmaker/Rgba.h"

namespace artmaker {

/// The colours a source may use, one per character. '.' is always transparent.
class Palette {
 public:
  Palette();

  /// Parses palette text: lines "<char> #RRGGBB <name>", '#' comment lines, blank lines.
  /// `fileName` only labels errors. Throws ArtError("file:line: ...") on a bad line.
  static Palette Parse(const std::string& text, const std::string& fileName);

  /// Reads and parses a palette file. Throws ArtError when it cannot be read or parsed.
  static Palette Load(const std::string& path);

  bool Has(char c) const { return colours_[Index(c)].has_value(); }
  /// The colour of a character; only valid when Has(c).
  Rgba ColourOf(char c) const { return *colours_[Index(c)]; }
  /// Defines a new character. Returns false (and changes nothing) when it already exists.
  bool Add(char c, Rgba colour);

 private:
  static std::size_t Index(char c) { return static_cast<unsigned char>(c); }

  std::array<std::optional<Rgba>, 256> colours_;
};

}  // namespace artmaker
