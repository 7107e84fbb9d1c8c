#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiRect;
struct Sprite;
}  // namespace engine

/// The on-screen controls: left, right and down steer the hero while held, jump jumps when
/// pressed and keeps boosting the jump while held, fire throws. Several fingers may hold
/// several buttons at once. Each button shows its pressed picture while held. (Keyboards and
/// game controllers reach the hero as keys; see engine/input.) The controls show only while
/// the game is played (not under menus or popups), hide while keys or a gamepad are used and
/// come back at the next touch. On a phone they show from the start; on a desktop only once a
/// finger has touched the screen (a mouse click does not count), or always when the settings
/// page says so. Their size and height follow the settings page too.
class TouchControls : public engine::Component, public engine::SceneInstance<TouchControls> {
 public:
  /// One on-screen button and its two pictures. Scene-configured.
  struct Control {
    engine::UiButton* button = nullptr;
    /// The picture, drawn inside the button's larger hit area.
    engine::UiImage* image = nullptr;
    const engine::Sprite* normal = nullptr;
    const engine::Sprite* pressed = nullptr;
  };

  Control Left, Right, Down, Jump, Fire;
  /// The parent of the buttons, hidden with them. Scene-configured.
  engine::GameObject* Buttons = nullptr;
  /// The band under the world the buttons sit on, and its height in canvas units of the
  /// 720-unit-high layout. Scene-configured.
  engine::UiRect* Deck = nullptr;
  float deckHeight = 0;
  /// World units of ground under the hero the deck may cover (a row and a half of the two
  /// classic ground rows): the dirt goes under the deck, the top of the ground stays in view.
  static constexpr float kGroundRoom = 0.84f;
  static constexpr float kLayoutHeight = 720;
#if defined(__ANDROID__)
  static constexpr bool kTouchFirstPlatform = true;
#else
  static constexpr bool kTouchFirstPlatform = false;
#endif
  /// Played by touch first (a phone): the controls show before any touch is seen.
  bool touchFirst = kTouchFirstPlatform;

  TouchControls() {
    SetCallbacks(kUpdate);
  }
  void Awake() override;
  void OnDestroy() override;

  /// Connects the buttons to the hero's operations.
  void Start() override;
  /// Boosts a held jump and shows which buttons are held.
  void Update() override;
  /// Sizes and lifts the buttons as the settings say.
  void ApplySettings();
  /// Keys or a gamepad are in use (so the controls hide until the next touch).
  bool keysInUse() const {
    return keysInUse_;
  }
  /// A finger has touched the screen in this run.
  bool touchSeen() const {
    return touchSeen_;
  }

 private:
  static void ShowState(const Control& control);
  void ShowWhenPlaying();
  /// Whether this player is offered the controls at all: a phone, a touch seen, or the setting.
  bool Offered() const;
  /// Moves the world's view up while the deck shows, down again when it hides.
  void MakeRoom(bool shown);

  struct Placement {
    engine::Vec2 position;
    engine::Vec2 size;
  };
  Placement placements_[5];
  bool placed_ = false;
  bool keysInUse_ = false;
  bool touchSeen_ = false;
  float scaledDeck_ = 0;

  /// The jump went down this frame: the press itself jumped, the boost starts next frame.
  bool jumpPressedThisFrame_ = false;
};
