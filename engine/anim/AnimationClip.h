#pragma once

#include <string>
#include <vector>

namespace engine {

struct Sprite;

/// A named frame animation: sprites shown one after another at `fps` frames per second.
struct AnimationClip {
  std::string name;
  /// Not owned (sprites of a cached sheet, or of whoever made the clip).
  std::vector<const Sprite*> frames;
  float fps = 12;
  /// Starts over after the last frame; otherwise holds it and ends.
  bool loop = true;

  /// Seconds for one pass over the frames (0 when there is nothing to play). In double: frame
  /// times summed in float must not fall short of the end.
  double duration() const { return fps > 0 ? static_cast<double>(frames.size()) / fps : 0; }
};

}  // namespace engine
