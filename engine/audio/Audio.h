#pragma once

#include "engine/audio/Mixer.h"

namespace engine {

/// The run's sound back end, chosen once at start-up. Until `Init` is called (and after
/// `Shutdown`) the null mixer is in place, so code and tests can use sources at any time.
class Audio {
 public:
  /// Headless runs get the null mixer; otherwise the SDL_mixer device, falling back to the null
  /// mixer with a log line when the device cannot be opened. The device opens on a thread of
  /// its own (opening, or failing to, can take a tenth of a second): call this once the
  /// window's video is up, and start or stop no other part of SDL before `Shutdown`.
  static void Init(bool headless);
  /// Stops every sound and closes the device.
  static void Shutdown();

  /// The back end; its first use after `Init` waits for the device to be open (or not).
  static Mixer& mixer();
  /// True while the null mixer is in place.
  static bool silent() { return mixer().silent(); }
};

}  // namespace engine
