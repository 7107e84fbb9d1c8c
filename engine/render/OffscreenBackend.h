#pragma once

#include <string>

#include "engine/render/SdlBackend.h"

struct SDL_Surface;

namespace engine {

/// Renders frames into an RGBA surface in memory with SDL's software renderer, and saves them
/// as PNG. Needs no display (works with SDL_VIDEODRIVER=dummy or none at all).
class OffscreenBackend : public SdlBackend {
 public:
  /// The reference resolution unless told otherwise.
  explicit OffscreenBackend(int width = 1280, int height = 720);
  ~OffscreenBackend() override;

  /// False when the surface or the renderer could not be made (logged).
  bool ok() const { return surface_ && renderer() && librariesOk(); }
  /// Writes the last finished frame; false (logged) on failure.
  bool SavePng(const std::string& file) const;
  /// The pixel at (x, y) of the surface (output pixels, top-left origin) as 0xRRGGBBAA.
  uint32_t PixelAt(int x, int y) const;
  SDL_Surface* surface() const { return surface_; }

 private:
  explicit OffscreenBackend(SDL_Surface* surface);
  static SDL_Renderer* MakeRenderer(SDL_Surface* surface);

  SDL_Surface* surface_;
  SDL_Renderer* ownRenderer_;
};

}  // namespace engine
