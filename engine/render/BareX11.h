#pragma once

#include <SDL.h>

namespace engine {

/// An X server with no window manager (a kiosk, a bare Xvfb): nobody carries out a window's
/// fullscreen request there, so the X window keeps its size and place while SDL takes it to
/// cover the screen and draws a picture that size into it (the window shows its top-left part).
/// Leaving fullscreen, the window likewise keeps the screen's size. There the window is
/// placed by the game itself; elsewhere (a window manager runs, another video driver, libX11
/// missing) nothing is done.
class BareX11 {
 public:
  /// Moves and sizes the X window of `window` to `place` (screen pixels) when no window
  /// manager runs; true when it did.
  static bool PlaceWindow(SDL_Window* window, const SDL_Rect& place);
};

}  // namespace engine
