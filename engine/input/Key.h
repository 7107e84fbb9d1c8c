#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// The keys the game reads. Keyboard keys, gamepad buttons and on-screen controls all end up
/// as these; `Back` is the phone's back button (the game decides where it acts like Escape);
/// `PadB` is the gamepad's B button, which also presses `LeftControl`: the game reads it as
/// fire while playing and as back in its menus.
enum class Key : unsigned char {
  Left,
  Right,
  Up,
  Down,
  Space,
  LeftControl,
  RightControl,
  P,
  Escape,
  Back,
  Return,
  F11,
  PadB,
};

/// How many keys there are (the size of a `KeySet`).
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::PadB) + 1;

/// One bit per key.
using KeySet = std::bitset<kKeyCount>;

constexpr std::size_t KeyIndex(Key key) {
  return static_cast<std::size_t>(key);
}

/// The key's name as recordings write it ("Left", "LeftControl", "F11", ...).
std::string_view KeyName(Key key);
/// The key with this exact name, if any.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
