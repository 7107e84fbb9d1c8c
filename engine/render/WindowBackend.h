#pragma once

#include "engine/render/SdlBackend.h"

namespace engine {

class Window;

/// Draws frames into an open window's renderer, letterboxed to 16:9, and shows each frame at
/// EndFrame (waiting for vsync when the window has it).
class WindowBackend : public SdlBackend {
 public:
  explicit WindowBackend(Window& window);
  ~WindowBackend() override;

  void EndFrame() override;
};

}  // namespace engine
