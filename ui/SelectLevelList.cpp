#include "ui/SelectLevelList.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "ui/LevelItem.h"

void SelectLevelList::Start() {
  int max = engine::Prefs::GetInt(key_, 1);
  for (int i = 0; i < itemCount(); ++i) {
    if (LevelItem* item = Item(i + 1)) item->Init(i + 1, i < max);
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
