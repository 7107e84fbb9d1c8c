#pragma once

#include <string>

#include "tools/sfxsynth/AudioBuffer.h"

namespace sfxsynth {

/// From a recipe file to a clip: effects (`.sfx`) and music (`.music`) alike.
class SoundMaker {
 public:
  /// Highest peak a clip may reach, as a fraction of full scale: a little headroom so that
  /// the player's mixing and resampling never clip.
  static constexpr double kMaxPeak = 0.98;

  /// Parses and renders the recipe at `path`, picking effect or music by its extension.
  /// Throws RecipeError for a faulty recipe, std::runtime_error for anything else.
  static AudioBuffer Render(const std::string& path);

  /// Renders `recipePath` and writes it to `outputPath`: Ogg Vorbis when that ends in ".ogg",
  /// WAV otherwise. Refuses (std::runtime_error, no file written) a sound whose peak reaches
  /// kMaxPeak: the recipe's volume must come down.
  static void Make(const std::string& recipePath, const std::string& outputPath);
};

}  // namespace sfxsynth
