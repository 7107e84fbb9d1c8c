#pragma once

#include "ui/LevelItem.h"

/// A Modern level button: starts its level on the game page.
class OtherLevelItem : public LevelItem {
 public:
  void OnOtherLevelItemClick();

 protected:
  void OnClick() override { OnOtherLevelItemClick(); }
};
