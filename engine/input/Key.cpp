/*
 * Translates keys to their recording names and back through one table, so both directions agree.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {
// Must follow the order of Key: entry 4, "Space", belongs to Key::Space.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Left", "Right",  "Up",   "Down",   "Space", "LeftControl", "RightControl",
    "P",    "Escape", "Back", "Return", "F11",   "PadB",
};
}  // namespace

std::string_view KeyName(Key key) {
  return kNames[KeyIndex(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace engine
