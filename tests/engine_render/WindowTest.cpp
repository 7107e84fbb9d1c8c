/*
 * Tests a window's event pumping, its letterboxed view and its fullscreen keys against SDL's dummy
 * video driver. The fixture opens an 800x600 window, and tests push made-up SDL events into the
 * queue and call PumpEvents to have them handled.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/Window.h"
#include "engine/render/WindowBackend.h"

namespace {

using engine::Vec2;

// The dummy video driver gives real windows with a software renderer and no display.
class DummyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video part starts, so it must be set before the window is
    // opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Window::Settings settings;
    settings.width = 800;
    settings.height = 600;
    ASSERT_TRUE(window.Open(settings));
  }
  // SDL copies the event into its queue, so passing the address of the parameter is enough. A
  // result of 1 means it was queued.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
  }

  engine::Window window;
};

TEST_F(DummyWindow, HandsEveryEventToEachHandlerInOrderAndStopsAtQuit) {
  std::vector<std::string> seen;
  for (const char* name : {"input", "ui"}) {
    window.AddEventHandler([&seen, name](const SDL_Event& event) {
      // Other event types are skipped, since the window may produce some of its own and upset the
      // exact comparison.
      if (event.type == SDL_USEREVENT || event.type == SDL_QUIT) {
        seen.push_back(std::string(name) + (event.type == SDL_QUIT ? ":quit" : ":user"));
      }
    });
  }
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  Push(user);
  EXPECT_TRUE(window.PumpEvents());
  EXPECT_EQ(seen, (std::vector<std::string>{"input:user", "ui:user"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(window.PumpEvents());
  EXPECT_TRUE(window.closeRequested());
  EXPECT_EQ(seen.back(), "ui:quit");
}

TEST_F(DummyWindow, PointsMapIntoTheLetterboxedView) {
  // 800x600 is taller than 16:9: bars above and below, the view 800x450 at y 75.
  ASSERT_EQ(window.outputSize(), (Vec2{800, 600}));
  // 800 * 9 / 16 = 450, and the 150 pixels left over are split into two bars of 75.
  EXPECT_EQ(window.view(), (engine::ScreenRect{0, 75, 800, 450}));
  EXPECT_EQ(window.WindowToView({400, 300}), (Vec2{400, 225}));
  EXPECT_EQ(window.WindowToView({0, 75}), (Vec2{0, 0}));
  // The window's bottom-right corner lies in the lower bar, so it maps past the view's height of
  // 450: 600 - 75 = 525.
  EXPECT_EQ(window.NormalizedToView({1, 1}), (Vec2{800, 525}));
  engine::WindowBackend backend(window);
  backend.BeginFrame(engine::Color::White());
  EXPECT_EQ(backend.screenSize(), (Vec2{800, 450}));
  backend.EndFrame();
}

TEST_F(DummyWindow, FullscreenKeysToggleButNotOnKeyRepeat) {
  bool before = window.fullscreen();
  Push(KeyDown(SDLK_F11));
  window.PumpEvents();
  EXPECT_NE(window.fullscreen(), before);
  SDL_Event repeat = KeyDown(SDLK_F11);
  repeat.key.repeat = 1;
  Push(repeat);
  window.PumpEvents();
  EXPECT_NE(window.fullscreen(), before);
  // Alt with Return toggles back to the starting state; Return alone, below, must leave it there.
  Push(KeyDown(SDLK_RETURN, KMOD_LALT));
  window.PumpEvents();
  EXPECT_EQ(window.fullscreen(), before);
  Push(KeyDown(SDLK_RETURN));
  window.PumpEvents();
  EXPECT_EQ(window.fullscreen(), before);
}

}  // namespace
