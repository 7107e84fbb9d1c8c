/*
 * Owns SDL's video subsystem, one window and its renderer, and feeds events to the rest of the
 * game. Open builds them in that order and chooses the renderer by whether the machine draws GL in
 * software; the destructor undoes whatever part of it succeeded. PumpEvents lets the window react
 * first, then passes the same event to the registered handlers. The view and coordinate methods
 * all start from the renderer's output size, so mouse and touch points end up in the same pixels
 * as the letterboxed view.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/BareX11.h"
#include "engine/render/GraphicsMachine.h"
#include "engine/render/Letterbox.h"

namespace engine {

Window::Window() = default;

Window::~Window() {
  // The renderer belongs to the window and goes first; the video subsystem goes last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Settings& settings) {
  if (!libraries_.ok()) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No display for a window: ") + SDL_GetError());
    return false;
  }
  // Noted right away, so the destructor stops video even if a later step of Open fails.
  videoStarted_ = true;
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    Log::Warning("Video driver '" + driver + "': the window is shown nowhere (no display?).");
  }
  // Pixel art: scale textures with the nearest texel, never blur them.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  softwareRenderer_ = GraphicsMachine::This().prefersSdlSoftwareRenderer();
  // The 2D renderer then draws into the window's own pixels (shared memory on X11); without
  // this SDL would start GL once just to find it is drawn in software.
  if (softwareRenderer_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL's 2D renderers never test depth; without a depth buffer a GL window saves its memory
  // (4 bytes a pixel by default).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    return false;
  }
  renderer_ = CreateRenderer(settings);
  if (!renderer_) {
    Log::Warning(std::string("No accelerated renderer, using software: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Log::Info("Window on " + driver + ", renderer " + info.name +
            ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : " (no vsync)"));
  // Only now, with a window of ordinary size in place, can SetFullscreen record the place to
  // return to.
  if (settings.fullscreen) SetFullscreen(true);
  return true;
}

SDL_Renderer* Window::CreateRenderer(const Settings& settings) const {
  Uint32 flags = softwareRenderer_ ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (settings.vsync && !softwareRenderer_) flags |= SDL_RENDERER_PRESENTVSYNC;
  if (softwareRenderer_) Log::Info("GL here draws in software: the window uses SDL's 2D renderer.");
  return SDL_CreateRenderer(window_, -1, flags);
}

void Window::AddEventHandler(EventHandler handler) {
  handlers_.push_back(std::move(handler));
}

bool Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleOwnEvent(event);
    // A handler must not add another here: growing the vector would invalidate this loop.
    for (const EventHandler& handler : handlers_) handler(event);
  }
  // The request is never cleared, so after a close every further call returns false too.
  return !closeRequested_;
}

void Window::HandleOwnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      bool altEnter = key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0;
      // Holding the key sends repeats, which would otherwise flip the mode back and forth.
      if (!event.key.repeat && (key.sym == SDLK_F11 || altEnter)) ToggleFullscreen();
      break;
    }
    default:
      break;
  }
}

void Window::SetFullscreen(bool fullscreen) {
  if (!window_) return;
  // Saved only on the way in: a second call while fullscreen would overwrite it with the
  // fullscreen size.
  if (fullscreen && !fullscreen_) {
    SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
    SDL_GetWindowSize(window_, &windowedPlace_.w, &windowedPlace_.h);
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  // Leaving goes back to the saved place; entering fills the display the window is on.
  SDL_Rect place = windowedPlace_;
  if (fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &place) != 0) return;
  if (BareX11::PlaceWindow(window_, place)) {
    Log::Info("No window manager: the game placed and sized its window itself.");
  }
}

Vec2 Window::outputSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

ScreenRect Window::view() const {
  Vec2 output = outputSize();
  return LetterboxView(static_cast<int>(output.x), static_cast<int>(output.y));
}

Vec2 Window::WindowToView(Vec2 windowPoint) const {
  // Starts at 1 so that the division below works without a window.
  int windowW = 1, windowH = 1;
  if (window_) SDL_GetWindowSize(window_, &windowW, &windowH);
  // On a 1280 wide window with 2560 output pixels, x = 640 becomes 0.5 and then output pixel 1280,
  // less the view's left edge.
  return NormalizedToView({windowPoint.x / windowW, windowPoint.y / windowH});
}

Vec2 Window::NormalizedToView(Vec2 normalized) const {
  Vec2 output = outputSize();
  ScreenRect v = view();
  return {normalized.x * output.x - v.x, normalized.y * output.y - v.y};
}

}  // namespace engine
