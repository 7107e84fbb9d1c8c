/*
 * Routes pointer events to buttons and draws the canvases, with a separate layout for each job
 * because the pointer screen and the drawn target may differ in size. SampleInput lays out,
 * dispatches the frame's events against that layout, then passes each button its state. The
 * constructor and destructor pair the overlay's registration, so a render system given here must
 * outlive this object.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

UiSystem::UiSystem(Scene& scene, RenderSystem* renders) : scene_(scene), renders_(renders) {
  if (renders_) renders_->AddOverlay(*this);
}

UiSystem::~UiSystem() {
  if (renders_) renders_->RemoveOverlay(*this);
}

Vec2 UiSystem::pointerScreenSize() const {
  if (renders_ && renders_->backend()) return renders_->backend()->screenSize();
  return ScreenDraw::referenceSize();
}

const UiLayoutPass& UiSystem::LayoutNow() {
  pointerLayout_.Build(scene_, pointerScreenSize());
  return pointerLayout_;
}

// The result points into pointerLayout_, so it is good until the next pointer layout.
const UiElement* UiSystem::ElementAt(Vec2 point) {
  return LayoutNow().TopmostAt(point);
}

void UiSystem::SampleInput() {
  LayoutNow();
  for (const PointerEvent& event : Input::pointerEvents()) {
    // A listener may have shown, hidden or moved things: the next event sees the UI as it is.
    if (Dispatch(event)) LayoutNow();
  }
  ShowButtonStates();
}

bool UiSystem::Dispatch(const PointerEvent& event) {
  const UiElement* hit = pointerLayout_.TopmostAt(event.position);
  // The hit may be a label inside the button. An element without a handler still ends the search,
  // so controls beneath it get nothing.
  UiButton* target = hit ? hit->handler : nullptr;
  bool canPress = target && target->interactable && hit->handlerInteractable;
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      if (!canPress) return false;
      target->PointerDown(event.id);
      return true;
    case PointerEvent::Phase::Up:
      // The button is found by the pointer it holds, not by position, so a finger that slid off
      // still releases it; the flag tells whether the release landed on that button while it could
      // be pressed.
      for (const UiElement& element : pointerLayout_.elements()) {
        UiButton* button = element.button;
        if (!button || !button->IsHeldBy(event.id)) continue;
        // The released button decides alone: later elements are not searched once it is told.
        button->PointerUp(event.id, button == target && canPress);
        return true;
      }
      return false;
    case PointerEvent::Phase::Move:
      return false;
  }
  return false;
}

void UiSystem::ShowButtonStates() {
  for (const UiElement& element : pointerLayout_.elements()) {
    if (element.button) element.button->ShowState(element.interactable);
  }
}

void UiSystem::DrawOverlay(ScreenDraw& draw) {
  // Laid out afresh, since the scene may have changed after input.
  drawLayout_.Build(scene_, draw.screenSize());
  for (const UiElement& element : drawLayout_.elements()) {
    if (!element.graphic) continue;
    Color tint = element.graphic->stateTint();
    tint.a *= element.alpha;
    element.graphic->Draw(draw, element.rect, tint, element.pixelsPerUnit);
  }
}

}  // namespace engine
