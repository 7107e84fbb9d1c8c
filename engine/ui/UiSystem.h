#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/ScreenDraw.h"
#include "engine/ui/UiLayoutPass.h"

namespace engine {

class RenderSystem;
class Scene;

/// Runs the screen-space user interface: in the input phase (`SampleInput`, after the input
/// system, so add it to the scene later) it sends this frame's pointer events, in order, to the
/// buttons under them, and shows each button's state; it draws every canvas over the world as
/// an overlay of the render system, on every back end that renders the frame.
///
/// Pointers are in the view of the render system's back end (the reference size without one).
/// The topmost element under a pointer is the one drawn last; `Transform::SetAsLastSibling`
/// brings an element to the top of its siblings.
class UiSystem : public SceneSystem, public ScreenOverlay {
 public:
  /// Runs the canvases of `scene`; draws as an overlay of `renders` (not owned, may be null:
  /// nothing is drawn).
  UiSystem(Scene& scene, RenderSystem* renders);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem() override;

  void SampleInput() override;
  void DrawOverlay(ScreenDraw& draw) override;

  /// The size of the screen pointers are given in, in pixels.
  Vec2 pointerScreenSize() const;
  /// The topmost element catching pointers at `point` (screen pixels) as the UI is now, or
  /// nullptr: lets game code tell a tap on the UI from a tap on the world.
  const UiElement* ElementAt(Vec2 point);
  /// The UI laid out for the pointer screen as it is now.
  const UiLayoutPass& LayoutNow();

 private:
  /// Sends one pointer event; returns whether any button was told (the UI may have changed).
  bool Dispatch(const PointerEvent& event);
  void ShowButtonStates();

  Scene& scene_;
  RenderSystem* renders_;
  UiLayoutPass pointerLayout_;
  UiLayoutPass drawLayout_;
};

}  // namespace engine
