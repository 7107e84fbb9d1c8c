/*
 * Opens the home page and handles its buttons: play requests an interstitial before the mode page,
 * quit ends the application.
 */
#include "ui/HomePage.h"

#include "engine/core/Application.h"
#include "services/Advertising.h"
#include "ui/PageManager.h"

void HomePage::Show() {
  gameObject().SetActive(true);
}

void HomePage::ButtonPlayClicked() {
  if (Advertising::Instance) Advertising::Instance->ShowInterstitial();
  if (PageManager::Instance) PageManager::Instance->ShowPage("ModePage", true);
}

void HomePage::ButtonQuit() {
  engine::Application::Quit();
}
