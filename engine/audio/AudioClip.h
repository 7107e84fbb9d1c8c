#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Mixer.h"

namespace engine {

/// A sound loaded from a resource: `<root>/<path>.wav`, else `.ogg`. Its length is read from
/// the file's header, so it is known with every back end; the samples are decoded by the
/// current mixer (none for the null mixer). A clip of kStreamFromSeconds or more (music) is
/// never decoded whole: the mixer streams it from its file while it plays, one such clip at a
/// time. Loaded clips are shared: loading a path twice gives the same clip.
class AudioClip {
 public:
  /// Clips at least this long are streamed: every music loop (15 s and up), no sound effect
  /// (1.2 s at most).
  static constexpr double kStreamFromSeconds = 8.0;

  /// The clip at resource path `path` ("Sounds/Jump"); null, with a warning naming the path,
  /// when no such sound exists or its file cannot be read.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  /// Forgets the loaded clips (clips still held elsewhere stay valid). Called when the back end
  /// changes, since samples belong to the mixer that decoded them.
  static void ClearCache();

  AudioClip(std::string name, std::filesystem::path file, double length,
            std::unique_ptr<MixerSamples> samples, bool streamed = false);

  /// The resource path it was loaded from.
  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  /// Length in seconds.
  double length() const { return length_; }
  /// The back end's decoded samples; null for the null mixer and for a streamed clip.
  MixerSamples* samples() const { return samples_.get(); }
  /// Played from its file as it goes, not from decoded samples.
  bool streamed() const { return streamed_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  double length_ = 0;
  std::unique_ptr<MixerSamples> samples_;
  bool streamed_ = false;
};

}  // namespace engine
