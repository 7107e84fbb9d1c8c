#pragma once

#include <cstdint>

namespace sfxsynth {

/// A small seeded generator (xorshift32) so that noise is the same on every run and machine.
class NoiseRandom {
 public:
  /// Any seed works, 0 included: seeds are scrambled before use.
  explicit NoiseRandom(std::uint32_t seed);

  /// Mixes several numbers into one well-spread seed (splitmix-style), e.g. a recipe seed
  /// with a voice index, so that every voice gets its own noise.
  static std::uint32_t Mix(std::uint32_t a, std::uint32_t b);

  /// The next value, uniform in [-1, 1].
  float NextSigned();

 private:
  std::uint32_t state_;
};

}  // namespace sfxsynth
