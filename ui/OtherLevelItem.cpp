#include "ui/OtherLevelItem.h"

#include "level/GameMap.h"
#include "ui/PageManager.h"
#include "ui/ScrollGrid.h"

void OtherLevelItem::OnOtherLevelItemClick() {
  // The end of a drag over the grid is not a tap on the button under it.
  if (ScrollGrid::Instance && ScrollGrid::Instance->dragged()) return;
  if (!IsOpen || !PageManager::Instance || !PageManager::Instance->ShowPage("GamePage", false)) {
    return;
  }
  if (!GameMap::Instance) return;
  GameMap::Instance->LoadOtherMap(Level);
}
