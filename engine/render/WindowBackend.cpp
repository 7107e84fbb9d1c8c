#include "engine/render/WindowBackend.h"

#include "engine/render/Window.h"

namespace engine {

WindowBackend::WindowBackend(Window& window) : SdlBackend(window.renderer()) {}

WindowBackend::~WindowBackend() {
  // The window destroys its renderer later; our uploads must go first.
  ReleaseUploads();
}

void WindowBackend::EndFrame() {
  SdlBackend::EndFrame();
  SDL_RenderPresent(renderer());
}

}  // namespace engine
