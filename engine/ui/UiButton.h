#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiGraphic;

/// Reacts to pointers on the topmost graphic of its object or of its children. A pointer going
/// down on it sends `onPress` (held buttons: the on-screen controls); going up sends
/// `onRelease` wherever it is, then `onClick` only if it is still over the button. Several
/// pointers may hold several buttons at once (hold right while tapping jump). While not
/// interactable (itself or a canvas group above) no pointer can press it, and a held one
/// releases without a click; it still hides what lies under it. Deactivating it forgets its
/// pointers without events. It tints its target graphic by state.
class UiButton : public Component {
 public:
  UiButton();

  UiEvent onClick;
  UiEvent onPress;
  UiEvent onRelease;

  /// The graphic tinted by state; the graphic on the button's own object when left empty.
  UiGraphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  bool interactable = true;
  /// Held by at least one pointer.
  bool isPressed() const { return !pointers_.empty(); }
  bool IsHeldBy(int pointerId) const;

  /// Called by the UI system: pointer `id` went down on the button.
  void PointerDown(int pointerId);
  /// Called by the UI system: pointer `id`, which went down on the button, went up; `click`
  /// when it went up over the button and the button could be pressed.
  void PointerUp(int pointerId, bool click);
  /// Called by the UI system each frame: shows the state on the target graphic, given whether
  /// the canvas groups above allow interaction.
  void ShowState(bool groupsInteractable);

  void OnDisable() override;

 private:
  UiGraphic* Target() const;

  std::vector<int> pointers_;
};

}  // namespace engine
