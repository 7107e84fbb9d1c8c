/*
 * Exercises the pseudo-random generator behind Random's static calls: repeatability, exact output,
 * range limits and evenness. The generator is shared state, so each test seeds it before drawing
 * and its results do not depend on which tests ran earlier. Fixed seeds also make the statistical
 * checks repeatable, so a failure there points to a changed sequence rather than to bad luck.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Draws {
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<float> values;
};

// Integer, float and unit draws alternate within one seeded run, so the lists also depend on how
// far each kind of call advances the shared generator.
Draws DrawMixed(std::uint64_t seed) {
  Random::Seed(seed);
  Draws draws;
  for (int i = 0; i < 50; ++i) {
    draws.ints.push_back(Random::Range(-100, 100));
    draws.floats.push_back(Random::Range(-3.5f, 9.25f));
    draws.values.push_back(Random::Value());
  }
  return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  const Draws first = DrawMixed(42);
  // Read after 150 draws: the seed reported is the one passed in, not the state the generator has
  // moved on to.
  EXPECT_EQ(Random::CurrentSeed(), 42u);
  const Draws again = DrawMixed(42);
  EXPECT_EQ(first.ints, again.ints);
  EXPECT_EQ(first.floats, again.floats);
  EXPECT_EQ(first.values, again.values);
  const Draws other = DrawMixed(43);
  EXPECT_NE(first.ints, other.ints);
  EXPECT_NE(first.floats, other.floats);
}

// Expected values come from a separate reference model of splitmix64, xoshiro256** and the
// multiply-and-reject mapping (written in another language); they pin the sequence that
// recorded runs depend on.
TEST(RandomTest, SequenceMatchesTheReferenceModel) {
  Random::Seed(0);
  EXPECT_EQ(Random::NextBits(), 0x99ec5f36cb75f2b4ULL);
  EXPECT_EQ(Random::NextBits(), 0xbf6e1f784956452aULL);
  EXPECT_EQ(Random::NextBits(), 0x1a5f849d4933e6e0ULL);

  Random::Seed(12345);
  const std::vector<int> expected = {2, -4, 4, -5, 0, -5, -4, -3, -2, 4, 2, 0};
  std::vector<int> drawn;
  for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(Random::Range(-5, 5));
  EXPECT_EQ(drawn, expected);

  // Seeding again restarts the sequence. The range here is 4294967295 values wide, more than an
  // int can hold.
  Random::Seed(12345);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), 1047148086);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), -1588942331);
}

TEST(RandomTest, IntegerRangesAreHalfOpenAndFullyCovered) {
  struct Case {
    int a;
    int b;
  };
  const Case cases[] = {{0, 1},
                        {0, 3},
                        {-10, -3},
                        {-2, 2},
                        {INT_MAX - 2, INT_MAX},
                        {INT_MIN, INT_MIN + 3},
                        {INT_MIN, INT_MAX}};
  Random::Seed(7);
  for (const Case& c : cases) {
    // Widened before subtracting, because INT_MAX - INT_MIN overflows int.
    const long long span = static_cast<long long>(c.b) - c.a;
    std::vector<int> seen(static_cast<std::size_t>(std::min(span, 16LL)), 0);
    for (int i = 0; i < 2000; ++i) {
      const int value = Random::Range(c.a, c.b);
      ASSERT_GE(value, c.a) << c.a << ".." << c.b;
      ASSERT_LT(value, c.b) << c.a << ".." << c.b;
      // The offset from a picks the slot: for {-10, -3} the span is 7 and a draw of -4 counts in
      // slot 6. The full int range is too wide to count and gets only the bounds checks.
      if (span <= 16) ++seen[static_cast<std::size_t>(value - static_cast<long long>(c.a))];
    }
    if (span <= 16) {
      for (int count : seen) EXPECT_GT(count, 0) << "a value never drawn in " << c.a << ".." << c.b;
    }
  }
}

TEST(RandomTest, EmptyOrReversedRangesGiveTheLowerEnd) {
  Random::Seed(1);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(-3, -3), -3);
  // With the ends reversed the first argument comes back, so the result is 5 and not the smaller
  // 2.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::Range(-1.0f, -4.0f), -1.0f);
}

TEST(RandomTest, FloatRangesStayHalfOpen) {
  struct Case {
    float a;
    float b;
  };
  // Near 1e7 neighbouring floats are 1 apart, so 1e7f is the only value allowed in that row. In
  // the last row b - a overflows to infinity in float arithmetic.
  const Case cases[] = {
      {0.0f, 1.0f},        {-2.5f, -1.0f},
      {-1.0f, 1.0f},       {1.0f, std::nextafter(1.0f, 2.0f)},  // rounding would reach b
      {1e7f, 1e7f + 1.0f}, {-FLT_MAX, FLT_MAX}};
  Random::Seed(99);
  for (const Case& c : cases) {
    for (int i = 0; i < 5000; ++i) {
      const float value = Random::Range(c.a, c.b);
      ASSERT_GE(value, c.a) << c.a << ".." << c.b;
      ASSERT_LT(value, c.b) << c.a << ".." << c.b;
    }
  }
  for (int i = 0; i < 5000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
  }
}

TEST(RandomTest, SmallRangesAreEvenlyDrawn) {
  Random::Seed(2024);
  constexpr int kDraws = 60000;
  int counts[6] = {};
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, 6)];
  // 10000 draws are expected per value and 500 either way are tolerated.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);  // within 5 %
  double sum = 0.0;
  for (int i = 0; i < kDraws; ++i) sum += Random::Range(10.0f, 20.0f);
  EXPECT_NEAR(sum / kDraws, 15.0, 0.1);
}

}  // namespace
}  // namespace engine
