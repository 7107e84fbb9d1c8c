/*
 * Keeps a list of the enabled screens and stamps each from a shared counter as it is enabled;
 * Front returns the one with the highest stamp, whatever the list order.
 */
#include "ui/MenuScreen.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace {
std::vector<MenuScreen*>& Shown() {
  static std::vector<MenuScreen*> shown;
  return shown;
}
}  // namespace

void MenuScreen::OnEnable() {
  // Counting starts at 1, which leaves 0 for MenuFocus to mean no screen.
  shownAt_ = ++clock_;
  Shown().push_back(this);
  if (isPopup) engine::Log::Info("Popup shown: " + gameObject().name());
}

void MenuScreen::OnDisable() {
  std::erase(Shown(), this);
  if (isPopup) engine::Log::Info("Popup hidden: " + gameObject().name());
}

void MenuScreen::OnDestroy() {
  // Erasing a screen that OnDisable already took out changes nothing.
  std::erase(Shown(), this);
}

bool MenuScreen::BackKeyDown(bool keysToGame) {
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) return true;
  return !keysToGame && Input::GetKeyDown(Key::PadB);
}

MenuScreen* MenuScreen::Front() {
  MenuScreen* front = nullptr;
  for (MenuScreen* screen : Shown()) {
    if (!front || screen->shownAt_ > front->shownAt_) front = screen;
  }
  return front;
}
