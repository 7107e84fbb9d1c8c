#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What this machine can play sound through, found without starting SDL's audio. Where the
/// kernel has no sound devices and ALSA is not configured to reach anything else, SDL's ALSA
/// driver can open nothing, yet starting it costs a configuration parse and, when it gives up,
/// a wait of up to a tenth of a second for its device-watching thread. There only the drivers
/// that reach a sound server (PipeWire, PulseAudio, JACK and the like) are worth trying.
struct SoundMachine {
  /// SDL_AUDIODRIVER: a driver the player named; SDL's choice then stands.
  std::string driverHint;
  /// The kernel's sound devices (/dev/snd) exist.
  bool hasSoundDevices = true;
  /// An ALSA configuration of the system or the user exists (it may lead anywhere).
  bool hasAlsaConfiguration = true;
  /// An OSS device (/dev/dsp) exists.
  bool hasOssDevice = true;
  /// Platforms without these files (phones, Windows, macOS) keep SDL's choice.
  bool checked = false;

  /// This process's environment and devices.
  static SoundMachine This();

  /// The drivers to try, comma-separated in SDL's order (from `available`, SDL's compiled
  /// drivers), for SDL_AUDIODRIVER; nullopt to leave SDL its own choice; an empty text when
  /// no driver can play anything here.
  std::optional<std::string> DriversToTry(const std::vector<std::string>& available) const;
};

}  // namespace engine
