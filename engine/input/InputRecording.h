#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/InputFrame.h"

namespace engine {

/// A recorded run: the random seed it started with and the input of every frame, with the real
/// frame time each frame ran with. Feeding it back reproduces the run exactly.
///
/// The file is text, one change per line, so a person can read and even write one:
///
///     pepperloft-input 1
///     seed 1234
///     1 dt=0.016666668
///     30 held=Right,Space down=Space
///     45 held=Right up=Space
///     90 ptr=down:1:640:360 ptr=up:1:641.5:360
///     end 600
///
/// A frame line starts with its frame number (from 1, increasing); frames without a line keep
/// the previous frame's held keys and frame time and have no transitions or pointer events.
/// Fields: `dt=` real frame time in seconds (required on the first line); `held=` keys held at
/// the frame's end (`-` for none); `down=`, `up=` keys that went down / up during the frame;
/// `ptr=phase:id:x:y` a pointer event (phase down, move or up; screen pixels), repeatable, in
/// order. `end N` closes the file with the number of frames; a file without it is truncated.
/// Blank lines and lines starting with `#` are ignored.
struct InputRecording {
  static constexpr std::string_view kMagic = "pepperloft-input";
  static constexpr int kVersion = 1;

  /// One frame line: the frame's number (from 1) and its whole input.
  struct Change {
    uint64_t frame = 0;
    InputFrame input;
    bool operator==(const Change&) const = default;
  };

  uint64_t seed = 0;
  /// How many frames the run had (the `end` line).
  uint64_t frameCount = 0;
  /// The frames that have a line, in order; the others repeat the held keys and frame time of
  /// the frame before them.
  std::vector<Change> changes;
};

}  // namespace engine
