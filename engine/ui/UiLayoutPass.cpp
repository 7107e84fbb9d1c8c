/*
 * Flattens the object trees of the root canvases into one list of elements with screen rectangles,
 * and answers pointer queries from that list. Build starts a walk per canvas, and Visit hands its
 * Context down by value, so what a node changes reaches its own subtree but not its siblings.
 * Drawing reads the list forwards and TopmostAt backwards, which keeps the two orders consistent.
 * Pointers from Find and TopmostAt lead into the list, so the next Build invalidates them.
 */
#include "engine/ui/UiLayoutPass.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
// A disabled component counts as missing: a node with a disabled UiRect keeps its parent's box,
// and a disabled button leaves the outer handler in force.
template <class T>
T* EnabledComponent(const GameObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}
}  // namespace

bool UiElement::CatchesPointerAt(Vec2 point) const {
  // Edges count as inside: a finger exactly on the border of a control still presses it.
  return graphic && graphic->raycastTarget && blocksRaycasts && point.x >= rect.x &&
         point.x <= rect.x + rect.w && point.y >= rect.y && point.y <= rect.y + rect.h;
}

void UiLayoutPass::Build(const Scene& scene, Vec2 screenSize) {
  elements_.clear();
  screenSize_ = screenSize;
  Canvas::RootCanvases(scene, canvases_);
  for (Canvas* canvas : canvases_) {
    // Visit and ToScreen read this member, so it must be set before the canvas is walked.
    canvasScale_ = canvas->ScaleFactor(screenSize);
    Context root;
    root.box = {{0, 0}, canvas->SizeOn(screenSize)};
    Visit(canvas->gameObject(), root, true);
  }
}

void UiLayoutPass::Visit(GameObject& object, Context context, bool isRoot) {
  if (!object.activeInHierarchy()) return;
  // The root canvas fills the screen whatever its own rectangle says.
  UiRect* rect = isRoot ? nullptr : EnabledComponent<UiRect>(object);
  if (rect) {
    UiBox box = rect->LayoutIn(context.box);
    // The scale goes into the map and not into the box, so children lay out in the unscaled
    // rectangle.
    context.map = context.map.ScaledAbout(box.PointAt(rect->pivot), rect->localScale());
    context.box = box;
  }
  if (CanvasGroup* group = EnabledComponent<CanvasGroup>(object)) {
    // The reset comes first, so the group still applies its own values: parent alpha 0.5 and own
    // alpha 0.8 give 0.4, or 0.8 with ignoreParentGroups.
    if (group->ignoreParentGroups) context.groups = {};
    context.groups.alpha *= group->alpha;
    context.groups.interactable = context.groups.interactable && group->interactable;
    context.groups.blocksRaycasts = context.groups.blocksRaycasts && group->blocksRaycasts;
  }
  // Visiting children may move the vector's storage, so this reference must be filled in before
  // the recursion.
  UiElement& element = elements_.emplace_back();
  element.object = &object;
  element.graphic = EnabledComponent<UiGraphic>(object);
  element.button = EnabledComponent<UiButton>(object);
  if (element.button) {
    // The state is taken at the button, so a CanvasGroup further down does not change whether
    // presses there reach it.
    context.handler = element.button;
    context.handlerInteractable = context.groups.interactable;
  }
  element.handler = context.handler;
  element.handlerInteractable = context.handlerInteractable;
  element.rect = ToScreen(context.map.Apply(context.box));
  element.pixelsPerUnit = canvasScale_ * std::abs(context.map.scale.y);
  element.alpha = context.groups.alpha;
  element.interactable = context.groups.interactable;
  element.blocksRaycasts = context.groups.blocksRaycasts;
  for (Transform* child : object.transform().children()) {
    Visit(child->gameObject(), context, false);
  }
}

// With a screen 1080 high, scale 2 and a box from y 100 to 150, the result starts at 1080 - 300 =
// 780 and is 100 high.
ScreenRect UiLayoutPass::ToScreen(const UiBox& box) const {
  // Canvas units grow upwards from the bottom; screen pixels grow downwards from the top.
  return {box.min.x * canvasScale_, screenSize_.y - box.max().y * canvasScale_,
          box.size.x * canvasScale_, box.size.y * canvasScale_};
}

const UiElement* UiLayoutPass::Find(const GameObject& object) const {
  for (const UiElement& element : elements_) {
    if (element.object == &object) return &element;
  }
  return nullptr;
}

const UiElement* UiLayoutPass::TopmostAt(Vec2 point) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (it->CatchesPointerAt(point)) return &*it;
  }
  return nullptr;
}

}  // namespace engine
