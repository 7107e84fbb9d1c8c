#pragma once

#include "engine/core/Component.h"

/// Marks one bar of a looping set; the set (BarUpDown) moves it.
class BarUpDownItem : public engine::Component {
 public:
  BarUpDownItem() { SetCallbacks(0); }
};
