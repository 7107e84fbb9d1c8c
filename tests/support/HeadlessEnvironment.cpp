// Linked into every test binary: tests never open a real window or sound device, whatever the
// machine has (an explicit setting from outside still wins).
#include <cstdlib>

namespace {
struct HeadlessEnvironment {
  HeadlessEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} headlessEnvironment;
}  // namespace
