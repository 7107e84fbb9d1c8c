/*
 * Tests cutting a repeated, shifted texture strip into spans that each stay within one copy of the
 * texture. A parameterised test compares the spans with a table of cases, and a separate test
 * checks the output limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureWrap.h"
#include "tests/support/CaseNames.h"

namespace {

// `start` and `end` of a span are fractions of the drawn length, `u0` and `u1` the texture
// coordinates shown there.
struct WrapCase {
  const char* name;
  float offset;
  float repeats;
  std::vector<engine::WrapSpan> spans;
};

class TextureWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextureWrap, SplitsAtTheTextureEdges) {
  const WrapCase& c = GetParam();
  engine::WrapSpan out[8];
  int count = engine::SplitWrapped(c.offset, c.repeats, out, 8);
  // Must stop the test on a mismatch, because the loop indexes the expected spans by `count`.
  ASSERT_EQ(count, static_cast<int>(c.spans.size()));
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(out[i].start, c.spans[i].start, 1e-5f);
    EXPECT_NEAR(out[i].end, c.spans[i].end, 1e-5f);
    EXPECT_NEAR(out[i].u0, c.spans[i].u0, 1e-5f);
    EXPECT_NEAR(out[i].u1, c.spans[i].u1, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextureWrap,
    ::testing::Values(
        WrapCase{"NoOffset", 0, 1, {{0, 1, 0, 1}}},
        WrapCase{"Half", 0.5f, 1, {{0, 0.5f, 0.5f, 1}, {0.5f, 1, 0, 0.5f}}},
        WrapCase{"WholeTurnIsNoOffset", 3, 1, {{0, 1, 0, 1}}},
        WrapCase{"NegativeOffsetWraps", -0.25f, 1, {{0, 0.25f, 0.75f, 1}, {0.25f, 1, 0, 0.75f}}},
        WrapCase{"TwoRepeats", 0, 2, {{0, 0.5f, 0, 1}, {0.5f, 1, 0, 1}}},
        WrapCase{"TwoRepeatsShifted",
                 0.5f,
                 2,
                 {{0, 0.25f, 0.5f, 1}, {0.25f, 0.75f, 0, 1}, {0.75f, 1, 0, 0.5f}}},
        WrapCase{"FractionalRepeats", 0, 1.5f, {{0, 2 / 3.0f, 0, 1}, {2 / 3.0f, 1, 0, 0.5f}}},
        WrapCase{"NothingToShow", 0.3f, 0, {}}),
    testing_support::CaseName());

TEST(TextureWrapLimits, NeverWritesMoreThanAsked) {
  engine::WrapSpan out[3];
  // Texture coordinates 0.5 to 10.5 cross ten edges and would need 11 spans; the result is cut to
  // the capacity.
  EXPECT_EQ(engine::SplitWrapped(0.5f, 10, out, 3), 3);
  EXPECT_EQ(engine::SplitWrapped(0.5f, 10, out, 0), 0);
}

}  // namespace
