#pragma once

#include <ostream>
#include <string_view>

/// The three ways to play. The numbers are the ones the menus hand to the level builder.
enum class GameMode { Classic = 1, Troll = 2, Modern = 3 };

/// The mode as the command line and the logs spell it: "classic", "troll" or "modern".
constexpr std::string_view GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Troll:
      return "troll";
    case GameMode::Modern:
      return "modern";
    case GameMode::Classic:
      break;
  }
  return "classic";
}

inline std::ostream& operator<<(std::ostream& out, GameMode mode) {
  return out << GameModeName(mode);
}
