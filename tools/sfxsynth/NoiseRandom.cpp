#include "tools/sfxsynth/NoiseRandom.h"

namespace sfxsynth {

NoiseRandom::NoiseRandom(std::uint32_t seed) : state_(Mix(seed, 0x9e3779b9u)) {
  if (state_ == 0) state_ = 0x6d2b79f5u;  // xorshift would stay at zero for ever
}

std::uint32_t NoiseRandom::Mix(std::uint32_t a, std::uint32_t b) {
  std::uint64_t z = (static_cast<std::uint64_t>(a) << 32 | b) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

float NoiseRandom::NextSigned() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Top 24 bits give an exact float in [0, 1).
  const float unit = static_cast<float>(state_ >> 8) / 16777216.0f;
  return unit * 2.0f - 1.0f;
}

}  // namespace sfxsynth
