/*
 * Moves and sizes an X11 window directly through Xlib when no window manager runs. The Xlib
 * functions are looked up at run time into a table, which PlaceWindow obtains through LoadOnce and
 * uses first to check for a window manager, then to place the window. Without SDL's X11 driver,
 * PlaceWindow just returns false.
 */
#include "engine/render/BareX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#include "engine/core/RuntimeLibrary.h"
#include "engine/log/Log.h"

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
}  // namespace engine

#include <X11/Xatom.h>

namespace engine {

namespace {

// The run-time name of libX11, which SDL's X11 driver has loaded already.
constexpr const char* kLibraryName = "libX11.so.6";

struct Xlib {
  Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
  int (*GetWindowProperty)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                           unsigned long*, unsigned long*, unsigned char**) = nullptr;
  int (*Free)(void*) = nullptr;
  int (*MoveResizeWindow)(Display*, ::Window, int, int, unsigned, unsigned) = nullptr;
  int (*Flush)(Display*) = nullptr;
};

LoadedTable<Xlib> Load() {
  LoadedTable<Xlib> loaded;
  RuntimeLibrary find(kLibraryName);
  Xlib& x = loaded.table;
  find("XInternAtom", x.InternAtom);
  find("XGetWindowProperty", x.GetWindowProperty);
  find("XFree", x.Free);
  find("XMoveResizeWindow", x.MoveResizeWindow);
  find("XFlush", x.Flush);
  loaded.error = find.error();
  // The table counts as loaded only when the lookups report no error, so callers need not test
  // single pointers.
  loaded.ok = loaded.error.empty();
  return loaded;
}

/// Whether a window manager (one that follows the common window manager hints, as every
/// one that offers fullscreen does) says on the root window that it runs.
bool WindowManagerRuns(const Xlib& x, Display* display) {
  // True asks only for an existing atom. None means no client has ever named it, so the property
  // cannot be set.
  Atom check = x.InternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* value = nullptr;
  int status = x.GetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                   XA_WINDOW, &type, &format, &items, &left, &value);
  // A missing property also returns Success, but with type None and no items, so the status alone
  // proves nothing.
  bool runs = status == Success && type == XA_WINDOW && items == 1;
  // Xlib allocates the returned value, so it is freed whether or not it passed the check.
  if (value) x.Free(value);
  return runs;
}

}  // namespace

bool BareX11::PlaceWindow(SDL_Window* window, const SDL_Rect& place) {
  SDL_SysWMinfo info;
  // SDL requires the caller to fill in the version before SDL_GetWindowWMInfo.
  SDL_VERSION(&info.version);
  // Sizes must be positive because they are cast to unsigned below, and the subsystem is read only
  // after the query succeeded.
  if (!window || place.w <= 0 || place.h <= 0 || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  std::string error;
  const Xlib* x = LoadOnce(&Load, error);
  if (!x) {
    Log::Warning("Cannot check for a window manager (" + error + ")");
    return false;
  }
  Display* display = info.info.x11.display;
  if (WindowManagerRuns(*x, display)) return false;
  x->MoveResizeWindow(display, info.info.x11.window, place.x, place.y,
                      static_cast<unsigned>(place.w), static_cast<unsigned>(place.h));
  // Xlib buffers requests; flushing sends this one now. The connection belongs to SDL and stays
  // open.
  x->Flush(display);
  return true;
}
#else
bool BareX11::PlaceWindow(SDL_Window*, const SDL_Rect&) {
  return false;
}
#endif

}  // namespace engine
