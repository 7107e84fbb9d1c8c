/*
 * Gives SelectLevelList the Troll store key and holds the scene instance from Awake to OnDestroy.
 */
#pragma once

#include "engine/core/SceneInstance.h"
#include "ui/SelectLevelList.h"

/// The Troll level list.
class SelectTrollLevel : public SelectLevelList, public engine::SceneInstance<SelectTrollLevel> {
 public:
  // The value is the Troll key, whatever the constant's name suggests.
  static constexpr const char* MaxOtherPlayed = "maxTrollPlayed";
  SelectTrollLevel() : SelectLevelList(MaxOtherPlayed) {}
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
};
