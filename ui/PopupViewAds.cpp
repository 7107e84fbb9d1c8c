/*
 * Hides the popup, then resets the map, then shows the game over, skipping whichever instance is
 * missing.
 */
#include "ui/PopupViewAds.h"

#include "engine/core/GameObject.h"
#include "level/GameMap.h"
#include "ui/GamePage.h"

void PopupViewAds::Show() {
  gameObject().SetActive(true);
}

void PopupViewAds::Close() {
  gameObject().SetActive(false);
  if (GameMap::Instance) GameMap::Instance->ResetMap();
  if (GamePage::Instance) GamePage::Instance->ShowGameover();
}
