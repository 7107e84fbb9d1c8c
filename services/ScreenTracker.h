#pragma once

#include <string_view>

#include "engine/core/Component.h"

/// Logs the one screen view of a game start, and forwards screen names to analytics.
class ScreenTracker : public engine::Component {
 public:
  static inline ScreenTracker* Ins = nullptr;

  ScreenTracker() { SetCallbacks(0); }
  void Awake() override { Ins = this; }
  void Start() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }

  void LogScreen(std::string_view screen);
};
