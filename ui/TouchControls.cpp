/*
 * Turns on-screen buttons into calls on the hero and decides when they are visible. Start lays the
 * buttons out and attaches press and release listeners; Update then boosts a held jump, refreshes
 * the pictures and settles visibility. ApplySettings computes the deck height that MakeRoom later
 * uses to shift the camera, so a changed setting reaches the view at the next update.
 */
#include "ui/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "player/PlayerController.h"
#include "ui/MenuScreen.h"
#include "ui/SettingsPage.h"

namespace {
PlayerController* Hero() {
  return PlayerController::Instance;
}

/// Calls `pressed` and `released` on the hero when `control`'s button is pressed and released.
void Hold(const TouchControls::Control& control, void (PlayerController::*pressed)(),
          void (PlayerController::*released)()) {
  if (!control.button) return;
  control.button->onPress.AddListener([pressed] {
    if (PlayerController* hero = Hero()) (hero->*pressed)();
  });
  control.button->onRelease.AddListener([released] {
    if (PlayerController* hero = Hero()) (hero->*released)();
  });
}
}  // namespace

void TouchControls::Awake() {
  ClaimInstance();
}

void TouchControls::OnDestroy() {
  ReleaseInstance();
}

void TouchControls::Start() {
  ApplySettings();
  Hold(Left, &PlayerController::ButtonLeftEnter, &PlayerController::ButtonLeftExit);
  Hold(Right, &PlayerController::ButtonRightEnter, &PlayerController::ButtonRightExit);
  Hold(Down, &PlayerController::ButtonDownEnter, &PlayerController::ButtonDownExit);
  if (Jump.button) {
    Jump.button->onPress.AddListener([this] {
      // Set even without a hero, so Update treats this frame as the press and not as a hold.
      jumpPressedThisFrame_ = true;
      if (PlayerController* hero = Hero()) hero->Jump();
    });
  }
  if (Fire.button) {
    Fire.button->onPress.AddListener([] {
      if (PlayerController* hero = Hero()) hero->PlayerAttack();
    });
  }
}

void TouchControls::Update() {
  PlayerController* hero = Hero();
  // Like the jump key: the frame of the press jumps, the frames it stays held boost.
  bool boost = !jumpPressedThisFrame_ && Jump.button && Jump.button->isPressed();
  // Cleared only after boost has been worked out; clearing it earlier would let the pressing frame
  // jump and boost at once.
  jumpPressedThisFrame_ = false;
  if (boost && hero && hero->IsPlaying && !hero->_isSlipOn) hero->JumpHigher();
  for (const Control* control : {&Left, &Right, &Down, &Jump, &Fire}) ShowState(*control);
  ShowWhenPlaying();
}

bool TouchControls::Offered() const {
  return touchFirst || touchSeen_ || SettingsPage::ControlsShownAlways();
}

void TouchControls::ShowWhenPlaying() {
  // Keys are looked at before pointers, so when both go down in one frame the pointer wins and the
  // controls may show. A mouse press also ends key use, but does not set touchSeen_.
  if (engine::Input::frame().down.any()) keysInUse_ = true;
  for (const engine::PointerEvent& event : engine::Input::pointerEvents()) {
    if (event.phase != engine::PointerEvent::Phase::Down) continue;
    keysInUse_ = false;
    if (event.id != engine::PointerEvent::kMouse) touchSeen_ = true;
  }
  MenuScreen* front = MenuScreen::Front();
  // Without pages (a bare scene) the controls simply show.
  bool playing = !front || front->keysToGame;
  bool shown = playing && !keysInUse_ && Offered();
  // SetActive is called only on a change, although this check runs at every update.
  if (Buttons && Buttons->activeSelf() != shown) Buttons->SetActive(shown);
  MakeRoom(shown);
}

void TouchControls::MakeRoom(bool shown) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Converts canvas units to world units, less the ground the deck may cover. A scaled deck of 180
  // with a halfHeight of 5 gives 180 / 720 * 10 - 0.84 = 1.66, so the view shifts by -1.66. A deck
  // lower than the allowance shifts nothing.
  float room = scaledDeck_ / kLayoutHeight * 2 * camera->halfHeight - kGroundRoom;
  camera->viewShift.y = shown && room > 0 ? -room : 0;
}

void TouchControls::ApplySettings() {
  // The order fixes each button's slot in placements_, so it must be the same on every call.
  const Control* controls[] = {&Left, &Right, &Down, &Jump, &Fire};
  float scale = static_cast<float>(
                    engine::Prefs::GetInt(SettingsPage::kTouchSizeKey, SettingsPage::kSizes[1])) /
                100.0f;
  float lift = static_cast<float>(
      engine::Prefs::GetInt(SettingsPage::kTouchLiftKey, SettingsPage::kLifts[0]));
  for (size_t i = 0; i < 5; ++i) {
    if (!controls[i]->button) continue;
    auto* rect = controls[i]->button->GetComponent<engine::UiRect>();
    if (!rect) continue;
    // The scene's own layout is recorded on the first call only, and later calls scale from it;
    // scaling the current values would compound. The buttons must therefore be wired before that
    // call. At size 120 and lift 60, a button at (100, 80) goes to (120, 156).
    if (!placed_) placements_[i] = {rect->anchoredPosition, rect->sizeDelta};
    // Bigger buttons move away from the corner with their size, so they never overlap.
    rect->anchoredPosition = placements_[i].position * scale + engine::Vec2{0, lift};
    rect->sizeDelta = placements_[i].size * scale;
  }
  placed_ = true;
  // The deck grows with the buttons and rises with them.
  scaledDeck_ = deckHeight * scale + lift;
  if (Deck) Deck->sizeDelta.y = scaledDeck_;
}

void TouchControls::ShowState(const Control& control) {
  if (!control.image || !control.button) return;
  const engine::Sprite* shown = control.button->isPressed() ? control.pressed : control.normal;
  // A missing picture leaves the one on display in place.
  if (shown) control.image->sprite = shown;
}
