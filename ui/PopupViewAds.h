#pragma once

#include "engine/core/Component.h"

/// A simple video offer popup: both of its buttons clear the level and end the game.
class PopupViewAds : public engine::Component {
 public:
  PopupViewAds() { SetCallbacks(0); }
  void Show();
  void Hide() {}
  void ButtonViewAdsClick() { Close(); }
  void ButtonCancelClick() { Close(); }

 private:
  void Close();
};
