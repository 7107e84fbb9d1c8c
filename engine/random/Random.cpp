#include "engine/random/Random.h"

#include <cmath>

namespace engine {
namespace {

struct GeneratorState {
  std::uint64_t seed = Random::kDefaultSeed;
  std::uint64_t words[4] = {};
};

std::uint64_t RotateLeft(std::uint64_t value, int bits) {
  return (value << bits) | (value >> (64 - bits));
}

// splitmix64 spreads any seed (even 0) over a state that xoshiro accepts.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

void Reseed(GeneratorState& state, std::uint64_t seed) {
  state.seed = seed;
  std::uint64_t mixer = seed;
  for (std::uint64_t& word : state.words) word = SplitMix(mixer);
}

GeneratorState& State() {
  static GeneratorState state = [] {
    GeneratorState fresh;
    Reseed(fresh, Random::kDefaultSeed);
    return fresh;
  }();
  return state;
}

std::uint32_t NextWord() {
  return static_cast<std::uint32_t>(Random::NextBits() >> 32);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Reseed(State(), seed);
}

std::uint64_t Random::CurrentSeed() {
  return State().seed;
}

std::uint64_t Random::NextBits() {
  std::uint64_t* s = State().words;
  const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 45);
  return result;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Lemire's multiply-and-reject: unbiased, and only integer arithmetic.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  std::uint64_t product = static_cast<std::uint64_t>(NextWord()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextWord()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() {
  constexpr float kStep = 1.0f / 16777216.0f;  // 2^-24: every float of the grid is exact
  return static_cast<float>(NextBits() >> 40) * kStep;
}

float Random::Range(float a, float b) {
  if (!(b > a)) return a;
  // In double, and in separate statements so no compiler fuses them into a multiply-add
  // whose rounding would differ between platforms.
  const double width = static_cast<double>(b) - static_cast<double>(a);
  const double offset = width * static_cast<double>(Value());
  const auto value = static_cast<float>(static_cast<double>(a) + offset);
  // Rounding to float can land on b itself; the range is half-open.
  return value < b ? value : std::nextafter(b, a);
}

}  // namespace engine
