#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

/// PNG files through libpng's own reader and writer: every image of the game is a PNG, and
/// SDL_image would bring six more image libraries (JPEG, TIFF, WebP ...) into every start.
class PngFile {
 public:
  /// The image as an RGBA32 surface (the caller frees it), or null with `error` set.
  static SDL_Surface* Read(const std::string& file, std::string& error);
  /// Writes `surface` (any format; converted to RGBA) as an 8-bit RGBA PNG; false with `error`
  /// set when that fails.
  static bool Write(const std::string& file, SDL_Surface* surface, std::string& error);
};

}  // namespace engine
