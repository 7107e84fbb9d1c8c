#pragma once

#include <cstddef>
#include <vector>

namespace sfxsynth {

/// Every sound we make runs at this rate, in samples per second.
inline constexpr int kSampleRate = 44100;

/// Sound as floating-point samples in [-1, 1], interleaved when there are two channels.
struct AudioBuffer {
  int channels = 1;
  std::vector<float> samples;

  /// Samples per channel.
  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  /// Length in seconds.
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  /// Largest absolute sample, as a fraction of full scale.
  double Peak() const;
  /// Root mean square over all samples, as a fraction of full scale.
  double Rms() const;
};

}  // namespace sfxsynth
