#include "tools/sfxsynth/SfxRenderer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>

#include "tests/support/CaseNames.h"
#include "tools/sfxsynth/SfxRecipeParser.h"
#include "tools/sfxsynth/WavWriter.h"

namespace sfxsynth {
namespace {

AudioBuffer RenderText(const std::string& text) {
  return SfxRenderer::Render(SfxRecipeParser::Parse(text, "test.sfx"));
}

struct ShapeCase {
  const char* name;
  const char* recipe;
  std::size_t frames;  // length the envelope times and delays add up to, in samples
  double peak;         // loudest sample the levels allow
  double tolerance;    // the sample grid may miss the exact top of a wave
};

// Lists the case by name rather than as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.name;
}

class SfxsynthEffectShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SfxsynthEffectShapeTest, LengthAndPeakFollowTheRecipe) {
  const ShapeCase& c = GetParam();
  const AudioBuffer buffer = RenderText(c.recipe);
  EXPECT_EQ(buffer.channels, 1);
  EXPECT_EQ(buffer.Frames(), c.frames);
  EXPECT_NEAR(buffer.Peak(), c.peak, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, SfxsynthEffectShapeTest,
    ::testing::Values(
        // 0.01 + 0.02 + 0.1 + 0.05 s = 7938 samples; a sine tops out at the volume.
        ShapeCase{"SineEnvelope",
                  "volume 0.8\nvoice\n wave sine\n freq 1000\n attack 0.01\n decay 0.02\n"
                  " sustain 0.5\n hold 0.1\n release 0.05\n",
                  7938, 0.8, 0.01},
        // A triangle at half gain: 0.002 + 0 + 0.2 + 0.1 s = 13318 samples.
        ShapeCase{"TriangleGain",
                  "volume 1\nvoice\n wave triangle\n freq 200\n gain 0.5\n attack 0.002\n"
                  " decay 0\n sustain 1\n hold 0.2\n release 0.1\n",
                  13318, 0.5, 0.01},
        // The delayed voice ends last: 0.3 + 0.01 + 0.18 + 0.01 s = 22050 samples; the voices never
        // overlap, so the peak is the louder one alone.
        ShapeCase{"DelayedVoiceSetsTheEnd",
                  "volume 0.6\nvoice\n wave sine\n freq 500\n attack 0.001\n decay 0\n"
                  " sustain 1\n hold 0.05\n release 0.01\n"
                  "voice\n wave sine\n freq 500\n delay 0.3\n gain 0.5\n attack 0.01\n"
                  " decay 0\n sustain 1\n hold 0.18\n release 0.01\n",
                  22050, 0.6, 0.01},
        // Two voices sounding together add up: 0.4 + 0.3 at the same phase.
        ShapeCase{"LayersAdd",
                  "volume 1\nvoice\n wave sine\n freq 441\n gain 0.4\n attack 0\n decay 0\n"
                  " sustain 1\n hold 0.1\n release 0\n"
                  "voice\n wave sine\n freq 441\n gain 0.3\n attack 0\n decay 0\n"
                  " sustain 1\n hold 0.1\n release 0\n",
                  4410, 0.7, 0.005}),
    testing_support::CaseName());

TEST(SfxsynthEffectTest, DelayedVoiceIsSilentUntilItsStart) {
  const AudioBuffer buffer =
      RenderText("voice\n wave square\n freq 300\n delay 0.1\n attack 0\n hold 0.05\n release 0\n");
  const std::size_t start = 4410;
  ASSERT_GT(buffer.Frames(), start + 10);
  for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(buffer.samples[i], 0.0f) << "sample " << i;
  EXPECT_NE(buffer.samples[start + 1], 0.0f);
}

// Upward zero crossings of a sine between two times: its frequency times the window.
int RisingCrossings(const AudioBuffer& buffer, double from, double to) {
  int rising = 0;
  const auto first = static_cast<std::size_t>(from * kSampleRate);
  const auto last = static_cast<std::size_t>(to * kSampleRate);
  for (std::size_t i = std::max<std::size_t>(first, 1); i < last; ++i) {
    if (buffer.samples[i - 1] < 0.0f && buffer.samples[i] >= 0.0f) ++rising;
  }
  return rising;
}

TEST(SfxsynthEffectTest, SlideEndsAtTheRequestedPitch) {
  // A sine slid up an octave from 300 Hz: after the slide, zero crossings come at 600 Hz.
  const AudioBuffer buffer = RenderText(
      "volume 0.5\nvoice\n wave sine\n freq 300\n slide 12 0.1\n attack 0\n decay 0\n"
      " sustain 1\n hold 0.6\n release 0\n");
  // From 0.2 s (well after the slide) to 0.6 s: 0.4 s at 600 Hz.
  EXPECT_NEAR(RisingCrossings(buffer, 0.2, 0.6), 240, 1);
}

TEST(SfxsynthEffectTest, ArpeggioHoldsItsLastOffsetUnlessItLoops) {
  struct Case {
    const char* arpeggio;
    double hertz[3];  // in the first, second and third 0.1 s step
  };
  const Case cases[] = {{"arpeggio 0.1 0 12", {441, 882, 882}},
                        {"arpeggio 0.1 0 12 loop", {441, 882, 441}},
                        {"arpeggio 0.1 0 -12 7", {441, 220.5, 660.8}}};
  for (const Case& c : cases) {
    const AudioBuffer buffer =
        RenderText(std::string("voice\n wave sine\n freq 441\n attack 0\n decay 0\n sustain 1\n"
                               " hold 0.3\n release 0\n ") +
                   c.arpeggio + "\n");
    for (int step = 0; step < 3; ++step) {
      // The middle 80 ms of each step, clear of the changes.
      EXPECT_NEAR(RisingCrossings(buffer, 0.1 * step + 0.01, 0.1 * step + 0.09),
                  c.hertz[step] * 0.08, 1.5)
          << c.arpeggio << ", step " << step;
    }
  }
}

constexpr const char* kNoisyRecipe =
    "seed 42\nvolume 0.5\n"
    "voice\n wave noise\n freq 8000\n lowpass 9000 900 0.2\n hold 0.1\n release 0.1\n"
    "voice\n wave square\n duty 0.25 0.5 0.1\n freq 200\n arpeggio 0.02 0 7 12 loop\n"
    " vibrato 0.3 8\n hold 0.15\n";

TEST(SfxsynthEffectTest, SameRecipeGivesTheSameBytes) {
  const auto first = WavWriter::Encode(RenderText(kNoisyRecipe));
  const auto second = WavWriter::Encode(RenderText(kNoisyRecipe));
  ASSERT_GT(first.size(), 44u);
  EXPECT_EQ(first, second);
}

TEST(SfxsynthEffectTest, SeedChangesTheNoise) {
  std::string reseeded = kNoisyRecipe;
  reseeded.replace(reseeded.find("seed 42"), 7, "seed 43");
  const AudioBuffer a = RenderText(kNoisyRecipe);
  const AudioBuffer b = RenderText(reseeded);
  ASSERT_EQ(a.Frames(), b.Frames());
  EXPECT_NE(a.samples, b.samples);
  // Same recipe, other noise: the loudness stays about the same.
  EXPECT_NEAR(a.Rms(), b.Rms(), 0.2 * a.Rms());
}

TEST(SfxsynthEffectTest, NarrowPulseCarriesNoDcOffset) {
  // A 12.5 % pulse is mostly low; without centring, its mean would sit at -0.75.
  const AudioBuffer buffer = RenderText(
      "volume 0.5\nvoice\n wave square\n duty 0.125\n freq 441\n attack 0\n decay 0\n"
      " sustain 1\n hold 0.5\n release 0\n");
  double sum = 0.0;
  for (const float sample : buffer.samples) sum += sample;
  EXPECT_NEAR(sum / static_cast<double>(buffer.samples.size()), 0.0, 0.002);
  EXPECT_GT(buffer.Rms(), 0.1);
}

}  // namespace
}  // namespace sfxsynth
