#pragma once

#include "ui/SelectLevelList.h"

/// The Troll level list.
class SelectTrollLevel : public SelectLevelList {
 public:
  static inline SelectTrollLevel* Instance = nullptr;
  SelectTrollLevel() : SelectLevelList("maxTrollPlayed") {}
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
