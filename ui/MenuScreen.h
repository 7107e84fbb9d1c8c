#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiButton;
}

/// A page or popup the player can work with keys or a gamepad: `MenuFocus` moves a visible
/// focus between its buttons, presses the focused one and sends the back key to `onBack`.
/// The screen shown last (and still shown) is the one the keys talk to. A popup logs when it
/// is shown and hidden, under its name, so a player's log tells the path they took.
class MenuScreen : public engine::Component {
 public:
  enum class Direction : uint8_t { Left, Right, Up, Down };

  MenuScreen() { SetCallbacks(0); }

  /// The main action: focused first whenever the screen comes to the front.
  engine::UiButton* firstFocus = nullptr;
  /// What the back key (Escape, gamepad B, the phone's back) does here; nothing when empty.
  std::function<void()> onBack;
  /// The arrows, jump and fire belong to the game here (the game page while playing): no
  /// focus is shown and only the back key is read.
  bool keysToGame = false;
  /// Logs "Popup shown: <name>" and "Popup hidden: <name>" (pages are logged by the page
  /// manager).
  bool isPopup = false;
  /// A screen with its own idea of neighbours (a scrolling grid): returns the button to
  /// focus from `from` in `direction`, or nullptr to let the focus search the screen.
  std::function<engine::UiButton*(engine::UiButton* from, Direction direction)> navigate;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Whether the player asked to go back in this frame: Escape, the phone's back key or
  /// gamepad Start anywhere, and gamepad B unless the keys belong to the game (in play B is
  /// the fire button). Every back step of the menus reads this.
  static bool BackKeyDown(bool keysToGame);

  /// The shown screen that was shown last, or nullptr.
  static MenuScreen* Front();
  /// When this screen was last shown (a counter, larger is later).
  uint64_t shownAt() const { return shownAt_; }

 private:
  static inline uint64_t clock_ = 0;
  uint64_t shownAt_ = 0;
};
