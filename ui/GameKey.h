#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

/// The story end key that the castle's last level places; touching it ends the story. This
/// first version only registers itself; its sequence comes with the story screen's work.
class GameKey : public engine::Component, public engine::SceneInstance<GameKey> {
 public:
  GameKey() { SetCallbacks(0); }
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
  /// Opens the story panel (first version: counts; the typing comes with the story screen).
  void Show() { ++shown; }
  int shown = 0;
};
