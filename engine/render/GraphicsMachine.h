#pragma once

#include <string>

namespace engine {

/// What this machine's OpenGL would be, found without loading it. A GPU's GL draws the game's
/// few thousand flat quads for next to nothing; a GL that rasterises in software (Mesa's
/// llvmpipe where there is no GPU, or where Mesa is told to) runs a whole 3D pipeline over
/// every pixel each frame and loads a shader compiler of some 60 MB. There SDL's own 2D
/// renderer blits the same picture into the window for a fraction of the time and memory.
/// Loading GL to ask it would already pay the memory, so the answer comes from the
/// environment and the device nodes alone.
struct GraphicsMachine {
  /// SDL_RENDER_DRIVER: a renderer the player named; SDL's choice then stands.
  std::string renderDriverHint;
  /// LIBGL_ALWAYS_SOFTWARE as Mesa reads it.
  std::string mesaAlwaysSoftware;
  /// GALLIUM_DRIVER: Mesa's rasteriser by name.
  std::string galliumDriver;
  /// A GPU the GL could use: a DRM device or NVIDIA's own device node. Platforms whose GL is
  /// always the GPU's (phones, Windows, macOS) count as having one.
  bool hasGpuDevice = true;

  /// This process's environment and devices.
  static GraphicsMachine This();

  /// True when GL here would be drawn in software.
  bool glIsSoftware() const;
  /// True when the window should draw with SDL's 2D software renderer: GL would be software
  /// and the player did not name a renderer.
  bool prefersSdlSoftwareRenderer() const;
};

}  // namespace engine
