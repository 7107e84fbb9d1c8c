#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfxsynth/AudioBuffer.h"

namespace sfxsynth {

/// Writes sound as Ogg Vorbis (libvorbisenc, variable bit rate), for the music loops the game
/// streams instead of holding whole. The same buffer always gives the same bytes: the stream's
/// serial number is fixed and the encoder has no clock or randomness.
class OggWriter {
 public:
  /// Vorbis quality, -0.1..1: 0.4 is about 128 kbit/s for stereo, clean for synthesised loops.
  static constexpr float kQuality = 0.4f;

  /// The complete file contents. Throws std::runtime_error when the encoder refuses the
  /// buffer's layout.
  static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);
  /// Writes Encode(buffer) to `path` as WavWriter::Write does.
  static void Write(const AudioBuffer& buffer, const std::string& path);
};

}  // namespace sfxsynth
