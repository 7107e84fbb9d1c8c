#include "engine/audio/Audio.h"

#include <SDL.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/audio/SoundMachine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
std::unique_ptr<Mixer>& Current() {
  static std::unique_ptr<Mixer> mixer = std::make_unique<NullMixer>();
  return mixer;
}

struct Opened {
  std::unique_ptr<SdlMixer> device;
  std::string error;
};

// The device being opened by its own thread, which also stops SDL's audio again when no
// device opened.
struct Opening {
  ~Opening() {
    if (worker.joinable()) worker.join();
  }
  std::future<Opened> result;
  std::thread worker;
};

Opening& Pending() {
  static Opening opening;
  return opening;
}

std::vector<std::string> SdlAudioDrivers() {
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) names.emplace_back(SDL_GetAudioDriver(i));
  return names;
}

// The opened device (or the null mixer, logged) in place, once, waiting for it if need be.
void TakeOpened() {
  Opening& pending = Pending();
  if (!pending.result.valid()) return;
  Opened opened = pending.result.get();
  if (opened.device) {
    Current() = std::move(opened.device);
    return;
  }
  Log::Warning("Audio device unavailable (" + opened.error + "); the game runs silent.");
}
}  // namespace

void Audio::Init(bool headless) {
  Shutdown();
  if (headless) return;
  const std::optional<std::string> drivers = SoundMachine::This().DriversToTry(SdlAudioDrivers());
  if (drivers && drivers->empty()) {
    Log::Warning("No sound device on this machine; the game runs silent.");
    return;
  }
  if (drivers) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers->c_str());
  std::promise<Opened> promise;
  Pending().result = promise.get_future();
  Pending().worker = std::thread([promise = std::move(promise)]() mutable {
    Opened opened;
    bool mustStopAudio = false;
    opened.device = SdlMixer::Open(opened.error, mustStopAudio);
    promise.set_value(std::move(opened));
    if (mustStopAudio) SdlMixer::StopFailedStart();
    // SDL frees its per-thread state (the error text) only on threads it made itself.
    SDL_TLSCleanup();
  });
}

void Audio::Shutdown() {
  TakeOpened();
  if (Pending().worker.joinable()) Pending().worker.join();
  // Decoded samples belong to the old back end: drop them before it goes.
  AudioClip::ClearCache();
  Current() = std::make_unique<NullMixer>();
}

Mixer& Audio::mixer() {
  TakeOpened();
  return *Current();
}

}  // namespace engine
