#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

// The library's run-time name, as the system's loader knows it.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  MixerLibrary library;
  std::string error;
  bool ok = false;
};

class Finder {
 public:
  explicit Finder(void* handle) : handle_(handle) {}
  template <class Function>
  void operator()(const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle_, name));
    if (!function && missing_.empty()) missing_ = name;
  }
  const std::string& missing() const { return missing_; }

 private:
  void* handle_;
  std::string missing_;
};

Loaded Load() {
  Loaded loaded;
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    loaded.error = why ? why : std::string(kLibraryName) + " cannot be loaded";
    return loaded;
  }
  MixerLibrary& m = loaded.library;
  Finder find(handle);
  find("Mix_OpenAudio", m.OpenAudio);
  find("Mix_CloseAudio", m.CloseAudio);
  find("Mix_Init", m.Init);
  find("Mix_Quit", m.Quit);
  find("Mix_AllocateChannels", m.AllocateChannels);
  find("Mix_LoadWAV_RW", m.LoadWAV_RW);
  find("Mix_FreeChunk", m.FreeChunk);
  find("Mix_PlayChannelTimed", m.PlayChannelTimed);
  find("Mix_HaltChannel", m.HaltChannel);
  find("Mix_Volume", m.Volume);
  find("Mix_Pause", m.Pause);
  find("Mix_Resume", m.Resume);
  find("Mix_Paused", m.Paused);
  find("Mix_Playing", m.Playing);
  find("Mix_MasterVolume", m.MasterVolume);
  find("Mix_LoadMUS", m.LoadMUS);
  find("Mix_FreeMusic", m.FreeMusic);
  find("Mix_PlayMusic", m.PlayMusic);
  find("Mix_HaltMusic", m.HaltMusic);
  find("Mix_PauseMusic", m.PauseMusic);
  find("Mix_ResumeMusic", m.ResumeMusic);
  find("Mix_PausedMusic", m.PausedMusic);
  find("Mix_PlayingMusic", m.PlayingMusic);
  find("Mix_VolumeMusic", m.VolumeMusic);
  if (!find.missing().empty()) {
    loaded.error = std::string(kLibraryName) + " has no " + find.missing();
    return loaded;
  }
  // Kept loaded for the rest of the run, as a linked library would be.
  loaded.ok = true;
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = Load(); });
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace engine
