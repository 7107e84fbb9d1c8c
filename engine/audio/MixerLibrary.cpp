/*
 * Binds SDL_mixer's functions at run time into a table of function pointers. Get passes Load to
 * LoadOnce; Load opens the library, looks up the entry points by name and reports either a table
 * marked ok or the error text.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/RuntimeLibrary.h"

namespace engine {

namespace {

// The library's run-time name, as the system's loader knows it.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

LoadedTable<MixerLibrary> Load() {
  LoadedTable<MixerLibrary> loaded;
  RuntimeLibrary find(kLibraryName);
  if (!find.opened()) {
    loaded.error = find.error();
    return loaded;
  }
  // The string and the field on each line must name the same function, because the compiler cannot
  // check one against the other.
  MixerLibrary& m = loaded.table;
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
  // One check covers all the lookups above: error text left by them keeps ok unset, so a partly
  // filled table is not reported as usable.
  if (!find.error().empty()) {
    loaded.error = find.error();
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  return LoadOnce(&Load, error);
}

}  // namespace engine
