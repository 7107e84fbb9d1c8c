#include "engine/audio/Audio.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
std::unique_ptr<Mixer>& Current() {
  static std::unique_ptr<Mixer> mixer = std::make_unique<NullMixer>();
  return mixer;
}
}  // namespace

void Audio::Init(bool headless) {
  Shutdown();
  if (headless) return;
  std::string error;
  if (std::unique_ptr<SdlMixer> device = SdlMixer::Open(error)) {
    Current() = std::move(device);
    return;
  }
  Log::Warning("Audio device unavailable (" + error + "); the game runs silent.");
}

void Audio::Shutdown() {
  // Decoded samples belong to the old back end: drop them before it goes.
  AudioClip::ClearCache();
  Current() = std::make_unique<NullMixer>();
}

Mixer& Audio::mixer() {
  return *Current();
}

}  // namespace engine
