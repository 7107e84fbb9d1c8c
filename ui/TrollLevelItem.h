#pragma once

#include "ui/LevelItem.h"

/// A Troll level button: starts its level on the game page.
class TrollLevelItem : public LevelItem {
 public:
  void ButtonTrollLevelItemClick();

 protected:
  void OnClick() override { ButtonTrollLevelItemClick(); }
};
