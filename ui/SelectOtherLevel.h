#pragma once

#include "engine/core/SceneInstance.h"
#include "ui/SelectLevelList.h"

/// The Modern level list.
class SelectOtherLevel : public SelectLevelList, public engine::SceneInstance<SelectOtherLevel> {
 public:
  SelectOtherLevel() : SelectLevelList("maxOtherPlayed") {}
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
};
