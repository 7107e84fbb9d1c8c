#pragma once

#include <atomic>

union SDL_Event;

namespace app {

/// The app's life around a level: when the window loses the focus or is minimised, or the
/// app goes to the background (a phone's home key, a call), a level in play pauses with the
/// pause popup, so coming back shows the paused game and never a lost level, and the store is
/// checkpointed (its journal carried into the file).
///
/// SDL delivers the background events of a phone through an event watch, possibly on another
/// thread and before the app is suspended: the watch only raises a flag, and the frame loop
/// pauses the game on the main thread (`Poll`).
class AppLifecycle {
 public:
  AppLifecycle();
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  /// One event of the window's queue (main thread).
  void HandleEvent(const SDL_Event& event);
  /// Once a frame, on the main thread: acts on what the watch saw.
  void Poll();

  /// The event watch's work: true for the events that send the app to the background.
  static bool SendsToBackground(const SDL_Event& event);

 private:
  static int Watch(void* self, SDL_Event* event);
  static void PauseGame(const char* why);

  std::atomic<bool> background_{false};
  bool watching_ = false;
};

}  // namespace app
