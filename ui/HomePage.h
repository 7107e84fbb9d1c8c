#pragma once

#include "ui/BasePage.h"

/// The title page: play (to the mode page) and quit.
class HomePage : public BasePage {
 public:
  /// Shows the page at once, without the page switch.
  void Show();
  void ButtonPlayClicked();
  void ButtonQuit();
};
