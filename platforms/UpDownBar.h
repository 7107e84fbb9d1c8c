#pragma once

#include "engine/core/Component.h"

/// Carries the hero on a moving bar: its trigger meets only the hero, who is the bar's child
/// while they touch.
class UpDownBar : public engine::Component {
 public:
  UpDownBar() { SetCallbacks(0); }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// A bar that leaves the level never takes the hero with it.
  void OnDisable() override;

 private:
  void Release();
};
