#pragma once

#include <cstdint>
#include <vector>

namespace sfxsynth {

/// What an Ogg Vorbis file decodes to, read back with libvorbisfile for the tests.
struct OggFile {
  bool ok = false;
  int channels = 0;
  long sampleRate = 0;
  /// Samples per channel, in [-1, 1], interleaved.
  std::vector<float> samples;
  std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

/// Decodes the whole file; `ok` false when it is not Ogg Vorbis.
OggFile DecodeOgg(const std::vector<std::uint8_t>& bytes);

}  // namespace sfxsynth
