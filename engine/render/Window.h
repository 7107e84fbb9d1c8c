#pragma once

#include <SDL_rect.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/SdlLibraries.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// The game's window: SDL video start-up and shut-down, a resizable window with an accelerated,
/// vsynced renderer (SDL's 2D software renderer where GL would draw in software, see
/// `GraphicsMachine`), fullscreen toggle (F11 or Alt+Enter), the 16:9 letterboxed view inside it
/// and the event pump. Other modules (input, the user interface) receive the SDL events by
/// registering a handler; the window itself only acts on quit, resize and the fullscreen keys.
class Window {
 public:
  struct Settings {
    std::string title = "Pepperloft";
    /// Initial client size in window coordinates.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Waits for the display's refresh (60 frames per second on most screens).
    bool vsync = true;
  };
  /// Receives every SDL event in the order the pump reads them.
  using EventHandler = std::function<void(const SDL_Event&)>;

  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Starts SDL video and opens the window; false (logged) when there is no display.
  bool Open(const Settings& settings);
  bool isOpen() const { return window_ != nullptr; }

  /// Handlers are called for each event, in the order they were added, after the window's own
  /// handling. Add them before the first PumpEvents.
  void AddEventHandler(EventHandler handler);
  /// Reads all pending events and hands each to the handlers; false once the window was closed.
  bool PumpEvents();
  bool closeRequested() const { return closeRequested_; }

  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  bool fullscreen() const { return fullscreen_; }

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  /// Renderer output size in pixels (larger than the window size on high-density screens).
  Vec2 outputSize() const;
  /// The letterboxed 16:9 view inside the output, in output pixels.
  ScreenRect view() const;
  /// A point in window coordinates (mouse events) as pixels of the view (may lie outside it).
  Vec2 WindowToView(Vec2 windowPoint) const;
  /// A point as fractions 0..1 of the window (touch events) as pixels of the view.
  Vec2 NormalizedToView(Vec2 normalized) const;

 private:
  void HandleOwnEvent(const SDL_Event& event);
  /// The accelerated renderer, or SDL's 2D software one where GL would be software anyway.
  SDL_Renderer* CreateRenderer(const Settings& settings) const;

  SdlLibraries libraries_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool softwareRenderer_ = false;
  bool fullscreen_ = false;
  /// Where the window was before it went fullscreen, to go back to.
  SDL_Rect windowedPlace_{};
  bool closeRequested_ = false;
  std::vector<EventHandler> handlers_;
};

}  // namespace engine
