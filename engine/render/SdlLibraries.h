#pragma once

namespace engine {

/// Keeps SDL and SDL_ttf initialised while at least one holder lives; the
/// last one to go shuts them down. The video subsystem is separate (only a window needs it), so
/// the off-screen renderer and headless runs work with no display at all.
class SdlLibraries {
 public:
  SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  ~SdlLibraries();

  /// False when SDL itself could not start (logged).
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace engine
