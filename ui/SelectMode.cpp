/*
 * Handles the buttons of the mode choice. A mode click saves its number, sets the map's Mode, then
 * opens that mode's page; if the page can't be shown, the handler ends there. Classic goes
 * straight to the game page and loads the saved run into the hub, the map and the top bar before
 * offering it in a dialog. The other two open a level list and just set which parts of the game
 * page show.
 */
#include "ui/SelectMode.h"

#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/GameMap.h"
#include "ui/GamePage.h"
#include "ui/PageManager.h"

namespace {
bool Show(const char* page) {
  // False without a page manager, while another switch runs or when no page has the name.
  return PageManager::Instance && PageManager::Instance->ShowPage(page, true);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void SelectMode::ButtonClassicModeClick() {
  engine::Prefs::SetInt(PrefKeys::kMode, 1);
  if (GameMap::Instance) GameMap::Instance->Mode = GameMode::Classic;
  if (!Show("GamePage")) return;
  GamePage* page = GamePage::Instance;
  ManagerController* hub = ManagerController::Instance;
  if (hub) {
    // The defaults describe a fresh run: 3 lives, no coins and no score, then map 1 and level 1
    // below.
    hub->Live = engine::Prefs::GetInt(PrefKeys::kClassicLife, 3);
    hub->Coin = engine::Prefs::GetInt(PrefKeys::kClassicCoin, 0);
    hub->Score = engine::Prefs::GetInt(PrefKeys::kClassicScore, 0);
    // The top bar under the dialog shows the run it offers (its clock starts with the level).
    if (GamePage* shown = GamePage::Instance) {
      shown->SetCoin(hub->Coin);
      shown->SetScore(hub->Score);
      shown->SetLive(hub->Live);
    }
  }
  if (GameMap::Instance) {
    GameMap::Instance->Map = engine::Prefs::GetInt(PrefKeys::kClassicMap, 1);
    GameMap::Instance->Level = engine::Prefs::GetInt(PrefKeys::kClassicLevel, 1);
  }
  if (!page) return;
  if (GameMap::Instance) page->ShowLevelLabel(GameMap::Instance->Map, GameMap::Instance->Level);
  SetActive(page->LiveBg, true);
  // A nonzero value offers both a new game and continuing; otherwise the continue button is left
  // alone and bears the new game text.
  if (engine::Prefs::GetInt(PrefKeys::kFirstRun, 0) != 0) {
    SetActive(page->NewGameObj, true);
    GamePage::ChangeButtonText(page->NewGameObj, "NEW GAME>>");
    GamePage::ChangeButtonText(page->ButtonContinue, "继续>>");
  } else {
    SetActive(page->NewGameObj, false);
    GamePage::ChangeButtonText(page->ButtonContinue, "NEW GAME>>");
  }
  page->UpdateInfor();
  // Opened last, after the button texts and the run's numbers are set.
  page->ShowResultPopup();
}

void SelectMode::ButtonTrollModeClick() {
  engine::Prefs::SetInt(PrefKeys::kMode, 2);
  if (GameMap::Instance) GameMap::Instance->Mode = GameMode::Troll;
  if (!Show("TrollLevelPage")) return;
  if (GamePage* page = GamePage::Instance) {
    SetActive(page->NewGameObj, false);
    SetActive(page->LiveBg, true);
  }
}

void SelectMode::ButtonOtherModeClick() {
  engine::Prefs::SetInt(PrefKeys::kMode, 3);
  if (GameMap::Instance) GameMap::Instance->Mode = GameMode::Modern;
  if (!Show("ModernLevelPage")) return;
  // Modern levels show no lives.
  if (GamePage* page = GamePage::Instance) SetActive(page->LiveBg, false);
}

void SelectMode::ButtonBackHome() {
  Show("HomePage");
}

void SelectMode::ButtonTrollMapBackSelectMode() {
  Show("ModePage");
}

void SelectMode::ButtonOtherMapBackSelectMode() {
  Show("ModePage");
}
