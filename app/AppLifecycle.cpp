#include "app/AppLifecycle.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/store/Prefs.h"
#include "ui/GamePage.h"

namespace app {

AppLifecycle::AppLifecycle() {
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_AddEventWatch(&AppLifecycle::Watch, this);
    watching_ = true;
  }
}

AppLifecycle::~AppLifecycle() {
  if (watching_ && SDL_WasInit(SDL_INIT_EVENTS) != 0) SDL_DelEventWatch(&AppLifecycle::Watch, this);
}

bool AppLifecycle::SendsToBackground(const SDL_Event& event) {
  return event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND;
}

int AppLifecycle::Watch(void* self, SDL_Event* event) {
  if (SendsToBackground(*event)) static_cast<AppLifecycle*>(self)->background_ = true;
  return 0;
}

void AppLifecycle::HandleEvent(const SDL_Event& event) {
  if (SendsToBackground(event)) {
    PauseGame("the app went to the background");
    return;
  }
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      PauseGame("the window lost the focus");
      break;
    // Not on a plain hidden event: X11 sends shown, hidden, shown while a window is made, and
    // a level started from the command line would open paused. Minimising and the focus cover
    // the desktop; a phone sends the background events.
    case SDL_WINDOWEVENT_MINIMIZED:
      PauseGame("the window was minimised");
      break;
    default:
      break;
  }
}

void AppLifecycle::Poll() {
  if (background_.exchange(false)) PauseGame("the app went to the background");
}

void AppLifecycle::PauseGame(const char* why) {
  engine::Log::Info(std::string("App: ") + why + ".");
  if (GamePage::Instance) GamePage::Instance->PauseInBackground();
  // A phone may end an app in the background without a word: what the run wrote goes from
  // the journal into the store's file now.
  engine::Prefs::Checkpoint();
}

}  // namespace app
