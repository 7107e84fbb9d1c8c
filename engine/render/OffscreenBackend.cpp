/*
 * Draws frames into a surface in memory through the SDL back end, then reads that surface to save
 * a PNG or report a pixel. The surface must exist before the base class is built and must outlive
 * the renderer drawing into it, which shapes both the constructors and the destructor.
 */
#include "engine/render/OffscreenBackend.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {
// Made before the base class, which needs the renderer drawing into it.
SDL_Surface* MakeSurface(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) Log::Error(std::string("Cannot make an off-screen surface: ") + SDL_GetError());
  return surface;
}
}  // namespace

SDL_Renderer* OffscreenBackend::MakeRenderer(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
  return renderer;
}

// Delegating lets the surface be made first and then used both for the base class's renderer and
// for the member.
OffscreenBackend::OffscreenBackend(int width, int height)
    : OffscreenBackend(MakeSurface(width, height)) {}

OffscreenBackend::OffscreenBackend(SDL_Surface* surface)
    : SdlBackend(MakeRenderer(surface)), surface_(surface), ownRenderer_(renderer()) {}

OffscreenBackend::~OffscreenBackend() {
  // Uploads go while the renderer still exists; the base class destructor runs only after this
  // body has destroyed it.
  ReleaseUploads();
  if (ownRenderer_) SDL_DestroyRenderer(ownRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenBackend::SavePng(const std::string& file) const {
  if (!surface_) return false;
  std::string error;
  if (!PngFile::Write(file, surface_, error)) {
    Log::Error("Cannot save screenshot '" + file + "': " + error);
    return false;
  }
  Log::Info("Screenshot saved: " + file);
  return true;
}

uint32_t OffscreenBackend::PixelAt(int x, int y) const {
  // Outside the surface the answer is 0, the same as a fully transparent black pixel.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const uint8_t* p = row + x * 4;  // RGBA32 is R, G, B, A in memory order
  // Opaque red, bytes FF 00 00 FF, becomes 0xFF0000FF on any byte order.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
