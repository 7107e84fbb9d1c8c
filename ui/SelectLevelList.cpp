/*
 * Keeps a list of level buttons in step with the highest level stored under key_. The store is
 * read afresh each time, not cached: Start and ShowPage repaint the whole list,
 * UpdateMaxLevelPlayed a single button.
 */
#include "ui/SelectLevelList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiButton.h"
#include "ui/LevelItem.h"
#include "ui/MenuScreen.h"
#include "ui/ScrollGrid.h"

void SelectLevelList::Start() {
  OpenUpToStoredMaximum();
}

void SelectLevelList::OpenUpToStoredMaximum() {
  int max = engine::Prefs::GetInt(key_, 1);
  for (int i = 0; i < itemCount(); ++i) {
    if (LevelItem* item = Item(i + 1)) item->Init(i + 1, i < max);
  }
}

int SelectLevelList::highestOpen() const {
  // A stored 90 with 80 buttons gives 80; the inner max keeps the clamp's upper bound at 1 for an
  // empty list.
  return std::clamp(engine::Prefs::GetInt(key_, 1), 1, std::max(1, itemCount()));
}

void SelectLevelList::ShowPage() {
  BasePage::ShowPage();
  OpenUpToStoredMaximum();
  LevelItem* front = Item(highestOpen());
  if (!front) return;
  if (auto* grid = gameObject().GetComponentInChildren<ScrollGrid>(true)) {
    // Reveal counts from 0, levels from 1.
    grid->Reveal(highestOpen() - 1);
  }
  if (auto* screen = GetComponent<MenuScreen>()) {
    screen->firstFocus = front->GetComponent<engine::UiButton>();
  }
}

int SelectLevelList::itemCount() const {
  return PannelContain ? PannelContain->childCount() : 0;
}

LevelItem* SelectLevelList::Item(int level) const {
  if (level < 1 || level > itemCount()) return nullptr;
  return PannelContain->GetChild(level - 1)->gameObject().GetComponent<LevelItem>();
}

void SelectLevelList::UpdateMaxLevelPlayed(int level) {
  if (engine::Prefs::GetInt(key_, 1) >= level) return;
  engine::Prefs::SetInt(key_, level);
  if (LevelItem* item = Item(level)) item->Init(level, true);
}
