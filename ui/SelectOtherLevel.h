#pragma once

#include "ui/SelectLevelList.h"

/// The Modern level list.
class SelectOtherLevel : public SelectLevelList {
 public:
  static inline SelectOtherLevel* Instance = nullptr;
  SelectOtherLevel() : SelectLevelList("maxOtherPlayed") {}
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
