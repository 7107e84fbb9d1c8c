#pragma once

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/InputFrameBuilder.h"
#include "engine/input/InputSource.h"

namespace engine {

/// The player's devices through SDL events: keyboard (by physical key), mouse (pointer 0),
/// touch fingers (pointers 1, 2, ...) and game controllers, which are opened and closed as they
/// are plugged in and out. The program's event pump hands every event to `HandleEvent`.
///
/// Game controllers map to the same keys: d-pad and left stick to the arrows, A to Space, B and
/// X to LeftControl (fire), B also to PadB (back in menus), Start to Escape. A key is held
/// while any device holds it.
class LiveInput : public InputSource {
 public:
  /// Turns points of events into screen pixels of the view (origin top-left, y down).
  struct PointerMapping {
    /// Mouse positions, given in window coordinates.
    std::function<Vec2(Vec2)> fromWindow;
    /// Touch positions, given as fractions 0..1 of the window.
    std::function<Vec2(Vec2)> fromNormalized;
  };

  /// Starts SDL's game-controller support (reference counted by SDL).
  LiveInput();
  LiveInput(const LiveInput&) = delete;
  LiveInput& operator=(const LiveInput&) = delete;
  /// Closes the controllers it opened.
  ~LiveInput() override;

  /// Without a mapping, mouse positions pass unchanged and touch positions cover 1280x720.
  void SetPointerMapping(PointerMapping mapping) { mapping_ = std::move(mapping); }

  void HandleEvent(const SDL_Event& event);
  void Sample(InputFrame& frame) override { builder_.Take(frame); }

  /// Controllers that sent anything or were plugged in, and are not unplugged.
  int controllerCount() const { return static_cast<int>(controllers_.size()); }

 private:
  struct Controller {
    SDL_JoystickID id = -1;
    SDL_GameController* handle = nullptr;
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
    /// Left stick pushed past the threshold: left, right, up, down.
    KeySet stick;
  };
  struct Finger {
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
    int pointerId = 0;
  };

  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleMouseButton(const SDL_MouseButtonEvent& button);
  void HandleMouseMotion(const SDL_MouseMotionEvent& motion);
  void HandleFinger(const SDL_TouchFingerEvent& finger, PointerEvent::Phase phase);
  void HandleControllerAdded(int deviceIndex);
  void HandleControllerRemoved(SDL_JoystickID id);
  void HandleControllerButton(const SDL_ControllerButtonEvent& button);
  void HandleControllerAxis(const SDL_ControllerAxisEvent& axis);
  Controller& ControllerFor(SDL_JoystickID id);
  int PointerIdFor(SDL_TouchID touch, SDL_FingerID finger, bool create);
  Vec2 FromWindow(Vec2 point) const;
  Vec2 FromNormalized(Vec2 point) const;
  /// Recomputes the held keys from all devices.
  void Refresh();

  PointerMapping mapping_;
  std::bitset<SDL_NUM_SCANCODES> scancodes_;
  std::vector<Controller> controllers_;
  std::vector<Finger> fingers_;
  bool mouseDown_ = false;
  bool controllerSubsystem_ = false;
  InputFrameBuilder builder_;
};

}  // namespace engine
