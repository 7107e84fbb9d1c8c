#include "engine/audio/Audio.h"

#include <future>
#include <memory>
#include <string>
#include <thread>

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
  std::promise<Opened> promise;
  Pending().result = promise.get_future();
  Pending().worker = std::thread([promise = std::move(promise)]() mutable {
    Opened opened;
    bool mustStopAudio = false;
    opened.device = SdlMixer::Open(opened.error, mustStopAudio);
    promise.set_value(std::move(opened));
    if (mustStopAudio) SdlMixer::StopFailedStart();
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
