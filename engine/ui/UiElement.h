#pragma once

#include "engine/render/ScreenRect.h"

namespace engine {

class GameObject;
class UiGraphic;
class UiButton;

/// One node of the UI as laid out for one screen: where it is and what it does with pointers.
struct UiElement {
  GameObject* object = nullptr;
  /// The enabled graphic drawn here, if any.
  UiGraphic* graphic = nullptr;
  /// The enabled button on this node, if any.
  UiButton* button = nullptr;
  /// The nearest enabled button on this node or above it in the canvas: who a pointer landing
  /// on this node's graphic presses.
  UiButton* handler = nullptr;
  /// Screen pixels of the view (origin top-left, y down).
  ScreenRect rect;
  /// Screen pixels per canvas unit here (canvas scale times the element's vertical scale).
  float pixelsPerUnit = 1;
  /// The canvas groups' alpha here.
  float alpha = 1;
  /// The canvas groups above (and here) allow interaction.
  bool interactable = true;
  /// The canvas groups let pointers hit this node.
  bool blocksRaycasts = true;
  /// Whether the groups allow interaction at the handler's node.
  bool handlerInteractable = true;

  /// This node catches a pointer at `point`.
  bool CatchesPointerAt(Vec2 point) const;
};

}  // namespace engine
