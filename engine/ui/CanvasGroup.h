#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Settings for a whole subtree of the UI: its alpha multiplies every graphic below (nested
/// groups multiply), `interactable` false makes every button below ignore pointers, and
/// `blocksRaycasts` false lets pointers pass through the subtree to what lies under it.
class CanvasGroup : public Component {
 public:
  CanvasGroup();

  /// 0..1.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Starts afresh here: the groups above do not apply to this subtree.
  bool ignoreParentGroups = false;
};

}  // namespace engine
