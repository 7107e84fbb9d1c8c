#pragma once

#include "engine/audio/Mixer.h"

namespace engine {

/// The run's sound back end, chosen once at start-up. Until `Init` is called (and after
/// `Shutdown`) the null mixer is in place, so code and tests can use sources at any time.
class Audio {
 public:
  /// Headless runs get the null mixer; otherwise the SDL_mixer device, falling back to the null
  /// mixer with a log line when the device cannot be opened.
  static void Init(bool headless);
  /// Stops every sound and closes the device.
  static void Shutdown();

  static Mixer& mixer();
  /// True while the null mixer is in place.
  static bool silent() { return mixer().silent(); }
};

}  // namespace engine
