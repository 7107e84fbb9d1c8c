#pragma once

#include <string>
#include <string_view>

namespace levelcheck {

/// What a classic pipe's "Level" property makes of it, read the way the level builder reads it.
struct PipeValue {
  enum class Role { kIn, kOut, kNeither };
  Role role = Role::kNeither;
  /// The level file name an in-pipe leads to ("level1_1", "levelp11"); empty otherwise.
  std::string target;
  /// An in-pipe with a "_show" label: it starts the target at its normal start.
  bool labelled = false;

  /// Reads a "Level" value: "toi" marks an in-pipe, otherwise "ra" an out-pipe.
  static PipeValue Parse(std::string_view value);
};

/// True for a target name the game treats as a bonus room: no "_", and three characters left
/// once "level" is removed.
bool IsPipeRoomName(std::string_view name);

/// `text` with every occurrence of `what` removed.
std::string RemoveAll(std::string_view text, std::string_view what);

}  // namespace levelcheck
