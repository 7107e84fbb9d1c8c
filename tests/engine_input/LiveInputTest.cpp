/*
 * Feeds hand-built SDL events to LiveInput and checks what the static Input interface reports for
 * them. An event passes through Send into the live source, and the next Frame makes the scene's
 * input system sample that source, so a test sends first, runs a frame and then looks. No window
 * or device is opened: pads and fingers are just ids inside the events. Keyboard, controller,
 * touch and mouse are covered, including keys that several devices hold at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InputTestScene.h"
#include "engine/input/LiveInput.h"

namespace engine {
namespace {

using testing::InputTestScene;

// Only the scancode is filled in and the layout-dependent key symbol stays zero, so a mapping
// based on the symbol would fail these tests.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// SDL axis values run from -32768 to 32767, with negative meaning left or up.
SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

// In a removal event, which holds the instance id, the same number that button and axis events
// carry, so it can be matched to the keys that pad holds.
SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// Serves down, motion and up alike. SDL gives finger positions as fractions of the touch area,
// from 0 to 1, not as pixels. The touchId is fixed, so all fingers appear to be on one device.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The which argument separates a real mouse from the mouse events SDL makes out of touches, which
// carry SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class InputLiveTest : public ::testing::Test {
 protected:
  void Send(const SDL_Event& e) { live_.HandleEvent(e); }
  void Frame() { scene_.Frame(); }

  // Declared before scene_, which is given its address and samples it; members are destroyed in
  // reverse order, so the source outlives the scene.
  LiveInput live_;
  InputTestScene scene_{&live_};
};

struct ScancodeCase {
  SDL_Scancode code;
  Key key;
};

// Each key is released before the next row, so the two scancodes for Key::Return are tested
// separately. The count of 1 shows that a key sets its own bit and no other, and the unmapped Q at
// the end sets none.
TEST_F(InputLiveTest, KeyboardKeysMapByPhysicalKey) {
  const std::vector<ScancodeCase> cases = {
      {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_LCTRL, Key::LeftControl},
      {SDL_SCANCODE_RCTRL, Key::RightControl},
      {SDL_SCANCODE_P, Key::P},
      {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_AC_BACK, Key::Back},
      {SDL_SCANCODE_RETURN, Key::Return},
      {SDL_SCANCODE_KP_ENTER, Key::Return},
      {SDL_SCANCODE_F11, Key::F11},
  };
  for (const ScancodeCase& c : cases) {
    Send(KeyEvent(c.code, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
    EXPECT_EQ(Input::frame().held.count(), 1u) << SDL_GetScancodeName(c.code);
    Send(KeyEvent(c.code, false));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.code);
  }
  Send(KeyEvent(SDL_SCANCODE_Q, true));
  Frame();
  EXPECT_TRUE(Input::frame().held.none());
}

TEST_F(InputLiveTest, KeyRepeatDoesNotPressAgain) {
  Send(KeyEvent(SDL_SCANCODE_SPACE, true));
  Frame();
  // The third argument marks an auto-repeat, which SDL sends while a key stays down. It must not
  // count as a new press, or one long hold would trigger an action again and again.
  Send(KeyEvent(SDL_SCANCODE_SPACE, true, true));
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

// The keyboard and the pad both hold Left. When the keyboard lets go one holder remains, so no
// release is reported; that comes only with the pad's button-up.
TEST_F(InputLiveTest, KeyHeldOnTwoDevicesStaysHeldUntilBothLetGo) {
  Send(KeyEvent(SDL_SCANCODE_LEFT, true));
  Send(PadButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
  Frame();
  Send(KeyEvent(SDL_SCANCODE_LEFT, false));
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::Left));
  EXPECT_FALSE(Input::GetKeyUp(Key::Left));
  Send(PadButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Left));
}

struct ButtonCase {
  SDL_GameControllerButton button;
  Key key;
};

// B is listed twice because it presses two keys at once, LeftControl and PadB, and each row checks
// a single key.
TEST_F(InputLiveTest, PadButtonsMapToTheGameKeys) {
  const std::vector<ButtonCase> cases = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_A, Key::Space},        {SDL_CONTROLLER_BUTTON_B, Key::LeftControl},
      {SDL_CONTROLLER_BUTTON_X, Key::LeftControl},  {SDL_CONTROLLER_BUTTON_START, Key::Escape},
      {SDL_CONTROLLER_BUTTON_B, Key::PadB},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    Send(PadButton(1, c.button, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GameControllerGetStringForButton(c.button);
    Send(PadButton(1, c.button, false));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GameControllerGetStringForButton(c.button);
  }
}

// All three events fall into one frame. LeftControl has two holders and keeps X after B is let go,
// while PadB had B alone and is reported as released.
TEST_F(InputLiveTest, TwoPadButtonsForFireHoldItUntilBothAreReleased) {
  Send(PadButton(1, SDL_CONTROLLER_BUTTON_B, true));
  Send(PadButton(1, SDL_CONTROLLER_BUTTON_X, true));
  Send(PadButton(1, SDL_CONTROLLER_BUTTON_B, false));
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::LeftControl));
  EXPECT_FALSE(Input::GetKeyUp(Key::LeftControl));
  EXPECT_TRUE(Input::GetKeyUp(Key::PadB)) << "only B means back in the menus, X does not";
}

struct StickCase {
  SDL_GameControllerAxis axis;
  Sint16 value;
  KeySet expected;
};

// Builds the expected set with the same KeyIndex positions that the frame's held set uses; an
// empty list gives an empty set.
KeySet Keys(std::initializer_list<Key> keys) {
  KeySet set;
  for (Key k : keys) set.set(KeyIndex(k));
  return set;
}

// Starting from rest 10000 presses nothing and 20000 presses Right, which then survives 13000 and
// ends at 9000. The gap keeps a stick that trembles near one threshold from pressing and releasing
// over and over. The row with -32768 matters because its negation does not fit in a Sint16.
TEST_F(InputLiveTest, LeftStickPressesArrowsWithHysteresis) {
  // Applied in order to one pad; each row gives the held keys after it.
  const std::vector<StickCase> steps = {
      {SDL_CONTROLLER_AXIS_LEFTX, 10000, Keys({})},
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, Keys({Key::Right})},
      {SDL_CONTROLLER_AXIS_LEFTX, 13000, Keys({Key::Right})},  // between thresholds: stays
      {SDL_CONTROLLER_AXIS_LEFTX, 9000, Keys({})},
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, Keys({Key::Left})},
      {SDL_CONTROLLER_AXIS_LEFTY, -30000, Keys({Key::Left, Key::Up})},
      {SDL_CONTROLLER_AXIS_LEFTY, 30000, Keys({Key::Left, Key::Down})},
      {SDL_CONTROLLER_AXIS_RIGHTX, 30000, Keys({Key::Left, Key::Down})},  // other stick ignored
  };
  // The rows build on each other: X is left at -32768, so Left stays in every later set. Going
  // from -30000 to 30000 on Y swaps Up for Down in a single event.
  for (size_t i = 0; i < steps.size(); ++i) {
    Send(PadAxis(2, steps[i].axis, steps[i].value));
    Frame();
    EXPECT_EQ(Input::frame().held, steps[i].expected) << "step " << i;
  }
}

TEST_F(InputLiveTest, UnpluggedPadReleasesItsKeys) {
  Send(PadButton(4, SDL_CONTROLLER_BUTTON_A, true));
  Frame();
  // No event announced the pad; its first button press was enough for it to be counted.
  EXPECT_EQ(live_.controllerCount(), 1);
  // No button-up is sent before the removal. Unless the removal itself released Space, the key
  // would stay held with nothing left to let it go.
  Send(PadRemoved(4));
  Frame();
  EXPECT_EQ(live_.controllerCount(), 0);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputLiveTest, FingersGetSmallIdsAndScreenPositions) {
  // The second function turns finger fractions into screen positions: (0.5, 0.5) becomes (100, 50)
  // and (0.25, 1.0) becomes (50, 100). The first one is for mouse positions and is not needed
  // here.
  live_.SetPointerMapping(
      {[](Vec2 p) { return p; }, [](Vec2 n) { return Vec2(n.x * 200, n.y * 100); }});
  Send(FingerEvent(SDL_FINGERDOWN, 501, 0.5f, 0.5f));
  Send(FingerEvent(SDL_FINGERDOWN, 502, 0.25f, 1.0f));
  Frame();
  ASSERT_EQ(Input::pointers().size(), 2u);
  // SDL's ids 501 and 502 become pointers 1 and 2 in the order the fingers went down; 0 belongs to
  // the mouse.
  EXPECT_EQ(Input::GetPointer(1)->position, Vec2(100, 50));
  EXPECT_EQ(Input::GetPointer(2)->position, Vec2(50, 100));

  Send(FingerEvent(SDL_FINGERUP, 501, 0.5f, 0.5f));
  Send(FingerEvent(SDL_FINGERMOTION, 999, 0.1f, 0.1f));  // never went down: ignored
  Frame();
  EXPECT_TRUE(Input::GetPointer(1)->released);
  // Only the finger-up is counted: the motion of the unknown finger 999 is dropped before it
  // becomes a pointer event.
  EXPECT_EQ(Input::pointerEvents().size(), 1u);
  // The freed id is given to the next finger.
  Send(FingerEvent(SDL_FINGERDOWN, 503, 0.0f, 0.0f));
  Frame();
  ASSERT_NE(Input::GetPointer(1), nullptr);
  // Finger 503 takes over id 1 as a new press, while the finger that was down all along keeps id
  // 2.
  EXPECT_TRUE(Input::GetPointer(1)->pressed);
  EXPECT_TRUE(Input::GetPointer(2)->held);
}

TEST_F(InputLiveTest, MouseIsPointerZeroAndTouchCopiesAreIgnored) {
  // The mouse mapping halves positions, so (40, 60) is reported as (20, 30). No finger events are
  // sent, so the finger mapping can be left empty.
  live_.SetPointerMapping({[](Vec2 p) { return p * 0.5f; }, nullptr});
  // If this copy were accepted, one touch would show up twice, as a finger and as pointer 0.
  Send(MouseButton(true, 40, 60, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_TRUE(Input::pointers().empty());
  Send(MouseButton(true, 40, 60));
  Frame();
  ASSERT_NE(Input::GetPointer(0), nullptr);
  EXPECT_EQ(Input::GetPointer(0)->position, Vec2(20, 30));
  Send(MouseButton(false, 42, 62));
  Frame();
  EXPECT_TRUE(Input::GetPointer(0)->released);
}

}  // namespace
}  // namespace engine
