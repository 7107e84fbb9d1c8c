#include <gtest/gtest.h>

// After the test framework: X's headers define None, Bool and Status as macros.
#include <SDL.h>
#include <SDL_syswm.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/render/Window.h"

extern char** environ;

namespace {

// An X server of its own with no window manager, as a kiosk or a bare Xvfb has: there nobody
// carries out a fullscreen request but the game.
class BareXServer : public ::testing::Test {
 protected:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 360;

  static void SetUpTestSuite() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    const char* args[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          screen.c_str(), "-nolisten",  "tcp",      nullptr};
    if (posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(args), environ) != 0) {
      server = 0;
    }
    close(fds[1]);
    // The server writes its display number once it takes connections.
    char number[16] = {};
    ssize_t got = server ? read(fds[0], number, sizeof number - 1) : 0;
    close(fds[0]);
    if (got > 0) {
      char name[24];
      std::snprintf(name, sizeof name, ":%.*s", static_cast<int>(strcspn(number, "\n")), number);
      display = name;
    }
  }
  static void TearDownTestSuite() {
    if (!server) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = 0;
  }
  void SetUp() override {
    if (display.empty()) GTEST_SKIP() << "no Xvfb to start (tools/install-deps.sh installs it)";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    engine::Window::Settings settings;
    settings.width = 320;
    settings.height = 180;
    ASSERT_TRUE(window.Open(settings));
  }

  /// The X window's size as the X server has it (a round trip on SDL's own connection, so
  /// every request SDL and the game sent before is done).
  SDL_Point XWindowSize() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.sdlWindow(), &info)) return {};
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                 &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
  }
  /// The events of the change (SDL learns the new size from them).
  void Pump() {
    XWindowSize();
    for (int i = 0; i < 3; ++i) window.PumpEvents();
  }

  static inline pid_t server = 0;
  static inline std::string display;
  engine::Window window;
};

TEST_F(BareXServer, FullscreenCoversTheScreenAndWindowedComesBackToItsSize) {
  window.SetFullscreen(true);
  Pump();
  SDL_Point size = XWindowSize();
  EXPECT_EQ(size.x, kScreenWidth);
  EXPECT_EQ(size.y, kScreenHeight);
  EXPECT_EQ(window.outputSize().x, kScreenWidth) << "the picture is drawn as large as the window";
  EXPECT_EQ(window.outputSize().y, kScreenHeight);

  window.SetFullscreen(false);
  Pump();
  size = XWindowSize();
  EXPECT_EQ(size.x, 320);
  EXPECT_EQ(size.y, 180);
  EXPECT_EQ(window.outputSize().x, 320);
  EXPECT_EQ(window.outputSize().y, 180);
}

}  // namespace
