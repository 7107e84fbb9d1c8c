/*
 * Counts living holders so that the first constructor starts SDL and SDL_ttf and the last
 * destructor stops them. The count is unguarded, so holders must not be made or destroyed on
 * several threads at once.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
int holders = 0;
bool started = false;

bool StartLibraries() {
  if (SDL_Init(0) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  // A font library that fails to start is only logged, and the start still counts as a success.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Warning(std::string("SDL_ttf could not start: ") + TTF_GetError());
  }
  return true;
}

void StopLibraries() {
  if (TTF_WasInit() != 0) TTF_Quit();
  SDL_Quit();
}
}  // namespace

SdlLibraries::SdlLibraries() {
  if (holders++ == 0) started = StartLibraries();
  ok_ = started;
}

SdlLibraries::~SdlLibraries() {
  if (--holders == 0 && started) {
    StopLibraries();
    started = false;
  }
}

}  // namespace engine
