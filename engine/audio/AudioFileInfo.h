#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

/// What the header of a sound file says: enough to know a clip's length without decoding it
/// (the null mixer has no decoder). Reads PCM WAV (RIFF) and Ogg Vorbis.
struct AudioFileInfo {
  int sampleRate = 0;
  int channels = 0;
  /// Samples per channel.
  uint64_t frames = 0;

  /// Length in seconds.
  double duration() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }

  /// Nothing when the file is missing, of another format, or its header is damaged.
  static std::optional<AudioFileInfo> Read(const std::filesystem::path& file);
};

}  // namespace engine
