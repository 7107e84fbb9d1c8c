#pragma once

#include <cstdint>

namespace engine {

/// The game's one random generator (xoshiro256**, seeded through splitmix64). The generator
/// and the mapping to ranges are our own integer arithmetic, so a seed gives the same sequence
/// on every platform and compiler: a run with a recorded seed and inputs replays exactly.
/// Main thread only.
class Random {
 public:
  /// Seed used until Seed() is called.
  static constexpr std::uint64_t kDefaultSeed = 0x5045505045524C46ULL;

  /// Restarts the sequence from `seed`.
  static void Seed(std::uint64_t seed);
  /// The seed of the current sequence (for recording a run).
  static std::uint64_t CurrentSeed();

  /// A whole number in [a, b), every value equally likely; `a` when b <= a.
  static int Range(int a, int b);
  /// A number in [a, b); `a` when b <= a.
  static float Range(float a, float b);
  /// A number in [0, 1) on a grid of 2^-24.
  static float Value();

  /// The next raw 64 bits of the sequence.
  static std::uint64_t NextBits();
};

}  // namespace engine
