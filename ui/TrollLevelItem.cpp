/*
 * Opens the game page for an unlocked Troll level, and sets the level and loads its map only if
 * the page was shown.
 */
#include "ui/TrollLevelItem.h"

#include "level/GameMap.h"
#include "ui/PageManager.h"

void TrollLevelItem::ButtonTrollLevelItemClick() {
  if (!IsOpen || !PageManager::Instance || !PageManager::Instance->ShowPage("GamePage", true))
    return;
  if (!GameMap::Instance) return;
  GameMap::Instance->Level = Level;
  GameMap::Instance->LoadTrollMap();
}
