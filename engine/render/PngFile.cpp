/*
 * Moves pictures between PNG files and SDL surfaces through libpng's simplified API, with 8-bit
 * RGBA in memory both ways.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <png.h>

namespace engine {

SDL_Surface* PngFile::Read(const std::string& file, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = image.message;
    return nullptr;
  }
  // Set between begin and finish, this makes libpng convert palette, grey or 16-bit files to the
  // surface's byte order.
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    // Only finish_read releases the begun read by itself, even when it fails; leaving before it
    // needs this call.
    png_image_free(&image);
    return nullptr;
  }
  // The stride counts components, which at one byte each equals SDL's pitch: 10 pixels need at
  // least 40.
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    error = image.message;
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool PngFile::Write(const std::string& file, SDL_Surface* surface, std::string& error) {
  // A converted copy, freed below; the caller keeps `surface`.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba->w);
  image.height = static_cast<png_uint_32>(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  const bool written =
      png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
  if (!written) error = image.message;
  SDL_FreeSurface(rgba);
  return written;
}

}  // namespace engine
