#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfxsynth/AudioBuffer.h"

namespace sfxsynth {

/// Writes sound as a canonical RIFF WAVE file: 44-byte header, 16-bit signed PCM, little
/// endian, kSampleRate, one or two channels. Samples beyond full scale are clipped.
class WavWriter {
 public:
  /// The complete file contents.
  static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);
  /// Writes Encode(buffer) to `path` through a temporary file, so a failed run never leaves a
  /// half-written clip behind; missing folders are created. Throws std::runtime_error on
  /// failure.
  static void Write(const AudioBuffer& buffer, const std::string& path);
};

}  // namespace sfxsynth
