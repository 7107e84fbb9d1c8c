#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

/// Lays out every active root canvas for one screen size, in drawing order: canvases by
/// sorting order, and inside a canvas each node before its children, children in sibling order
/// (the last sibling is drawn last, on top). The element list is rebuilt by each Build and
/// reuses its storage.
class UiLayoutPass {
 public:
  void Build(const Scene& scene, Vec2 screenSize);

  const std::vector<UiElement>& elements() const { return elements_; }
  /// The element of `object`, or nullptr when it is not in an active canvas.
  const UiElement* Find(const GameObject& object) const;
  /// The topmost element that catches a pointer at `point` (screen pixels), or nullptr.
  const UiElement* TopmostAt(Vec2 point) const;

 private:
  struct Groups {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  /// Where a node sits: the rectangle children lay out in, the map to canvas units, the groups'
  /// state, and the handler in force.
  struct Context {
    UiBox box;
    UiMap map;
    Groups groups;
    UiButton* handler = nullptr;
    bool handlerInteractable = true;
  };

  void Visit(GameObject& object, Context context, bool isRoot);
  ScreenRect ToScreen(const UiBox& canvasBox) const;

  std::vector<UiElement> elements_;
  std::vector<Canvas*> canvases_;
  Vec2 screenSize_{};
  float canvasScale_ = 1;
};

}  // namespace engine
