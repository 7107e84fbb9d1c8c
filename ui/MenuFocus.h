#pragma once

#include <vector>
#include "engine/core/SceneInstance.h"

#include "engine/core/Component.h"
#include "engine/ui/UiLayoutPass.h"
#include "ui/MenuScreen.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

/// Menus without a pointer: on the front screen (`MenuScreen::Front`), the arrows (d-pad)
/// move a visible focus to the nearest button in their direction, Return or Space (gamepad A)
/// press the focused button, the back keys (`MenuScreen::BackKeyDown`) go back. The
/// focus ring shows while keys are in use and hides at the first pointer press. One key
/// action per frame, taken against the screen that was in front when the frame began. When a
/// menu replaces play (a popup at a death), the press keys wait a moment: the player's jump or
/// fire a moment ago must not press the popup's first button; the arrows work at once.
class MenuFocus : public engine::Component, public engine::SceneInstance<MenuFocus> {
 public:
  /// The ring laid over the focused button; scene-configured (an image, drawn unfocusable).
  engine::UiImage* Ring = nullptr;

  MenuFocus() { SetCallbacks(kUpdate); }
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  engine::UiButton* focused() const { return focused_; }
  bool ringShown() const;
  /// Puts the focus on `button` (a button of the front screen).
  void Focus(engine::UiButton* button);
  /// Presses `button` as a click would.
  static void Press(engine::UiButton& button);

 private:
  /// The buttons the player may focus on `screen`, in scene order.
  void Focusable(MenuScreen& screen, std::vector<engine::UiButton*>& out) const;
  bool IsFocusable(MenuScreen& screen, engine::UiButton* button) const;
  engine::UiButton* Neighbour(MenuScreen& screen, MenuScreen::Direction direction);
  void FollowFront(MenuScreen* front);
  /// Keys for a full-screen advertisement on screen; true while one is.
  bool AnswerAdvertisement();
  void ShowRing(bool shown);

  engine::UiButton* focused_ = nullptr;
  MenuScreen* screen_ = nullptr;
  uint64_t screenShownAt_ = 0;
  /// Press keys are ignored until then (unscaled seconds): a screen that just replaced play.
  float pressesFrom_ = 0;
  bool keysInUse_ = true;
  engine::UiLayoutPass layout_;
  std::vector<engine::UiButton*> candidates_;
};
