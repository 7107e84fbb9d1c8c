/*
 * Turns SDL events into held keys and pointer events for builder_. Key, button and stick handlers
 * store the raw state of each physical input, then call Refresh, which works out the whole set of
 * held keys anew and lets the builder find the transitions. Mouse and finger events skip that step
 * and are queued as they arrive, with their positions converted by FromWindow or FromNormalized.
 * Controllers are tracked by SDL instance id, fingers by touch device and finger id.
 */
#include "engine/input/LiveInput.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Stick travel (of 32767) that presses a direction, and the smaller one that releases it, so
// a stick resting near the threshold does not flicker.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 11000;

// Used when no window told us its view: the reference resolution.
constexpr Vec2 kDefaultScreen{1280, 720};

// The scancodes listed here are the ones HandleKey stores; the rest give nothing and are dropped
// there.
std::optional<Key> KeyForScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_P:
      return Key::P;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_AC_BACK:
      return Key::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_F11:
      return Key::F11;
    default:
      return std::nullopt;
  }
}

// The keys a gamepad button presses (none for the buttons the game does not use).
KeySet KeysForButton(int button) {
  KeySet keys;
  auto press = [&keys](Key key) { keys.set(KeyIndex(key)); };
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      press(Key::Left);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      press(Key::Right);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      press(Key::Up);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      press(Key::Down);
      break;
    case SDL_CONTROLLER_BUTTON_A:
      press(Key::Space);
      break;
    case SDL_CONTROLLER_BUTTON_B:
      press(Key::LeftControl);
      press(Key::PadB);
      break;
    case SDL_CONTROLLER_BUTTON_X:
      press(Key::LeftControl);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      press(Key::Escape);
      break;
    default:
      break;
  }
  return keys;
}

// Sets or clears the direction keys of one stick axis, with hysteresis.
void UpdateStickAxis(KeySet& stick, int value, Key negative, Key positive) {
  // `travel` is the distance towards the key's own direction, hence the negated value for the
  // negative key. From rest, 12000 to the right presses nothing and 17000 presses Right; back at
  // 12000 it is still held, and at 11000 it is released. Working in int matters, as the negation
  // of -32768 does not fit 16 bits.
  auto update = [&](Key key, int travel) {
    bool held = stick.test(KeyIndex(key));
    stick.set(KeyIndex(key), held ? travel > kStickRelease : travel > kStickPress);
  };
  update(negative, -value);
  update(positive, value);
}

}  // namespace

LiveInput::LiveInput() {
  // A failure costs only the controllers: keyboard, mouse and touch go on working. The flag keeps
  // HandleControllerAdded from opening pads and the destructor from quitting a subsystem that was
  // not started.
  controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllerSubsystem_) {
    Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
  }
}

LiveInput::~LiveInput() {
  // When SDL was shut down first (the window went before us), it has closed the controllers
  // itself and their handles are gone.
  if (!controllerSubsystem_ || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  // Handles are closed while the subsystem is still up. An entry may have none, when ControllerFor
  // made it for a button or stick event.
  for (Controller& controller : controllers_) {
    if (controller.handle) SDL_GameControllerClose(controller.handle);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void LiveInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return HandleMouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // SDL flips the sign when the system uses reversed scrolling; undoing that keeps positive as
      // away from the player. preciseY also keeps fractions of a notch.
      return builder_.AddWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                   ? -event.wheel.preciseY
                                   : event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return HandleFinger(event.tfinger, PointerEvent::Phase::Down);
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger, PointerEvent::Phase::Move);
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger, PointerEvent::Phase::Up);
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while in the removal event below it is an instance id; the
      // two are not interchangeable.
      return HandleControllerAdded(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return HandleControllerRemoved(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return HandleControllerButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return HandleControllerAxis(event.caxis);
    default:
      return;
  }
}

void LiveInput::HandleKey(const SDL_KeyboardEvent& key) {
  // Auto-repeat does not change what is held. The range test has to come before the scancode is
  // used as an index into scancodes_.
  if (key.repeat || key.keysym.scancode >= SDL_NUM_SCANCODES) return;
  // Refresh dereferences KeyForScancode for every stored scancode, so one without a key must not
  // get into scancodes_.
  if (!KeyForScancode(key.keysym.scancode)) return;
  scancodes_.set(key.keysym.scancode, key.state == SDL_PRESSED);
  Refresh();
}

void LiveInput::HandleMouseButton(const SDL_MouseButtonEvent& button) {
  // Touches arrive as finger events; SDL's mouse copies of them would count twice.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  bool down = button.state == SDL_PRESSED;
  // Makes presses and releases alternate: a release whose press was not seen yields no event.
  if (down == mouseDown_) return;
  mouseDown_ = down;
  auto phase = down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up;
  builder_.AddPointerEvent(
      {phase, PointerEvent::kMouse, FromWindow({float(button.x), float(button.y)})});
}

void LiveInput::HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
  // Motion counts only while the left button is down, so hovering adds no events.
  if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  builder_.AddPointerEvent({PointerEvent::Phase::Move, PointerEvent::kMouse,
                            FromWindow({float(motion.x), float(motion.y)})});
}

void LiveInput::HandleFinger(const SDL_TouchFingerEvent& finger, PointerEvent::Phase phase) {
  // Only a touch going down may claim a new id; 0 stands for an unknown finger.
  int id = PointerIdFor(finger.touchId, finger.fingerId, phase == PointerEvent::Phase::Down);
  if (id == 0) return;  // motion or release of a finger we never saw go down
  builder_.AddPointerEvent({phase, id, FromNormalized({finger.x, finger.y})});
  if (phase == PointerEvent::Phase::Up) {
    // Done after the Up event is queued with its id. With fingers 1 and 2 down, lifting 1 frees
    // that id for the next touch, while the other finger stays 2.
    std::erase_if(fingers_, [id](const Finger& f) { return f.pointerId == id; });
  }
}

int LiveInput::PointerIdFor(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  for (const Finger& f : fingers_) {
    // Both ids are compared, because finger ids of two touch devices could coincide.
    if (f.touch == touch && f.finger == finger) return f.pointerId;
  }
  if (!create) return 0;
  // The smallest free id, so ids stay small and a recording reads well.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const Finger& f) { return f.pointerId == id; })) {
    ++id;
  }
  fingers_.push_back({touch, finger, id});
  return id;
}

void LiveInput::HandleControllerAdded(int deviceIndex) {
  if (!controllerSubsystem_) return;
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) {
    Log::Warning(std::string("Cannot open game controller: ") + SDL_GetError());
    return;
  }
  // Button, axis and removal events name the pad by this instance id, so it is the key for
  // controllers_.
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  Controller& controller = ControllerFor(id);
  if (controller.handle) {
    // SDL counts how often a controller is opened, so this close gives back just the extra open
    // and the stored handle stays valid.
    SDL_GameControllerClose(handle);  // already open: SDL reports attached pads at start-up too
    return;
  }
  controller.handle = handle;
  Log::Info(std::string("Game controller connected: ") + SDL_GameControllerName(handle));
}

void LiveInput::HandleControllerRemoved(SDL_JoystickID id) {
  auto it = std::find_if(controllers_.begin(), controllers_.end(),
                         [id](const Controller& c) { return c.id == id; });
  if (it == controllers_.end()) return;
  if (it->handle) SDL_GameControllerClose(it->handle);
  controllers_.erase(it);
  Log::Info("Game controller disconnected.");
  // With the entry gone, keys that only this pad held drop out of the set and count as released;
  // otherwise they would stay down.
  Refresh();
}

void LiveInput::HandleControllerButton(const SDL_ControllerButtonEvent& button) {
  // Checks the range before indexing `buttons`, and skips buttons that press no key.
  if (button.button >= SDL_CONTROLLER_BUTTON_MAX || KeysForButton(button.button).none()) return;
  ControllerFor(button.which).buttons.set(button.button, button.state == SDL_PRESSED);
  Refresh();
}

void LiveInput::HandleControllerAxis(const SDL_ControllerAxisEvent& axis) {
  KeySet& stick = ControllerFor(axis.which).stick;
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    UpdateStickAxis(stick, axis.value, Key::Left, Key::Right);
  } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    // So a negative y is Up.
    UpdateStickAxis(stick, axis.value, Key::Up, Key::Down);  // SDL's y grows downwards
  } else {
    return;
  }
  Refresh();
}

LiveInput::Controller& LiveInput::ControllerFor(SDL_JoystickID id) {
  for (Controller& controller : controllers_) {
    if (controller.id == id) return controller;
  }
  // Adds an entry for an id not met before, so button and stick state has a place even before the
  // pad is opened.
  Controller& added = controllers_.emplace_back();
  added.id = id;
  return added;
}

void LiveInput::Refresh() {
  // Built from nothing each time because several inputs can share a key. With Space held on the
  // keyboard and by a pad's A button, letting go of A leaves Space held and reports no release.
  KeySet held;
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    if (scancodes_.test(code)) held.set(KeyIndex(*KeyForScancode(SDL_Scancode(code))));
  }
  for (const Controller& controller : controllers_) {
    held |= controller.stick;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
      if (controller.buttons.test(button)) held |= KeysForButton(button);
    }
  }
  // Called for each event, not once per frame, so a tap between two frames still shows: the first
  // call marks the key as down, the second as up.
  builder_.SetHeld(held);
}

Vec2 LiveInput::FromWindow(Vec2 point) const {
  // Without a mapping, window coordinates pass through unchanged.
  return mapping_.fromWindow ? mapping_.fromWindow(point) : point;
}

Vec2 LiveInput::FromNormalized(Vec2 point) const {
  if (mapping_.fromNormalized) return mapping_.fromNormalized(point);
  // Finger positions run from 0 to 1 across the window, so {0.5, 0.25} becomes {640, 180} here.
  return {point.x * kDefaultScreen.x, point.y * kDefaultScreen.y};
}

}  // namespace engine
