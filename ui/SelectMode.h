#pragma once

#include "ui/BasePage.h"

/// The mode page: Classic (through the result popup, which serves as its start dialog),
/// Troll and Modern (through their level lists), and back home.
class SelectMode : public BasePage {
 public:
  void ButtonClassicModeClick();
  void ButtonTrollModeClick();
  void ButtonOtherModeClick();
  void ButtonBackHome();
  /// The back buttons of the two level lists.
  void ButtonTrollMapBackSelectMode();
  void ButtonOtherMapBackSelectMode();
};
