#pragma once

#include "engine/core/Component.h"

/// The ads manager of the scene: it only registers itself as a singleton.
class ManagerAds : public engine::Component {
 public:
  static inline ManagerAds* Ins = nullptr;

  ManagerAds() { SetCallbacks(0); }
  void Awake() override { Ins = this; }
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }
};
