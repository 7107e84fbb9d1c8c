#pragma once

#include "engine/core/SceneInstance.h"
#include "ui/SelectLevelList.h"

/// The Modern level list: eighty buttons in a grid that scrolls (see `ScrollGrid`).
class SelectOtherLevel : public SelectLevelList, public engine::SceneInstance<SelectOtherLevel> {
 public:
  static constexpr const char* MaxOtherPlayed = "maxOtherPlayed";
  SelectOtherLevel() : SelectLevelList(MaxOtherPlayed) {}
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
};
