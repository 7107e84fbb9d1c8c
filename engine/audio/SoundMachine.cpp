/*
 * Works out which SDL audio drivers are worth starting. This collects the evidence from the
 * environment and, on desktop Linux, the file system; DriversToTry then filters SDL's driver list
 * from those stored answers alone.
 */
#include "engine/audio/SoundMachine.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
#if defined(__linux__) && !defined(__ANDROID__)
bool Exists(const std::filesystem::path& path) {
  // With an error_code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool AlsaConfigured() {
  for (const char* file : {"/etc/asound.conf", "/usr/etc/asound.conf"}) {
    if (Exists(file)) return true;
  }
  const char* home = std::getenv("HOME");
  if (home && (Exists(std::filesystem::path(home) / ".asoundrc") ||
               Exists(std::filesystem::path(home) / ".config/alsa/asoundrc"))) {
    return true;
  }
  const char* config = std::getenv("ALSA_CONFIG_PATH");
  // A variable that is set but empty counts as no configuration.
  return config && *config;
}
#endif
}  // namespace

SoundMachine SoundMachine::This() {
  SoundMachine machine;
  const char* hint = std::getenv("SDL_AUDIODRIVER");
  machine.driverHint = hint ? hint : "";
#if defined(__linux__) && !defined(__ANDROID__)
  machine.checked = true;
  machine.hasSoundDevices = Exists("/dev/snd");
  machine.hasAlsaConfiguration = AlsaConfigured();
  machine.hasOssDevice = Exists("/dev/dsp");
#endif
  return machine;
}

std::optional<std::string> SoundMachine::DriversToTry(
    const std::vector<std::string>& available) const {
  if (!checked || !driverHint.empty() || hasSoundDevices || hasAlsaConfiguration) {
    return std::nullopt;
  }
  // Without an OSS device, the list alsa, pulseaudio, dsp, dummy comes out as just pulseaudio.
  std::string drivers;
  for (const std::string& name : available) {
    // "disk" and "dummy" play nothing; SDL only uses them when asked by name.
    if (name == "alsa" || name == "disk" || name == "dummy") continue;
    if (name == "dsp" && !hasOssDevice) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  return drivers;
}

}  // namespace engine
