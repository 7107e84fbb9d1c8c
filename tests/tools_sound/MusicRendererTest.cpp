#include "tools/sfxsynth/MusicRenderer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/support/CaseNames.h"
#include "tools/sfxsynth/MusicScoreParser.h"

namespace sfxsynth {
namespace {

AudioBuffer RenderText(const std::string& text) {
  return MusicRenderer::Render(MusicScoreParser::Parse(text, "test.music"));
}

// A bar of `steps` steps: one note and the rest of the bar silent.
std::string BarWithNote(int steps, const std::string& note, int noteSteps) {
  std::string bar = "  bar " + note + ":" + std::to_string(noteSteps);
  if (steps > noteSteps) bar += " r:" + std::to_string(steps - noteSteps);
  return bar + "\n";
}

struct LoopCase {
  const char* name;
  int tempo;
  int beatsPerBar;
  int stepsPerBeat;
  int bars;
  std::size_t frames;  // bars x beats per bar x (44100 x 60 / tempo), worked out by hand
};

// Lists the case by name rather than as raw bytes.
void PrintTo(const LoopCase& c, std::ostream* out) {
  *out << c.name;
}

class SfxsynthLoopLengthTest : public ::testing::TestWithParam<LoopCase> {};

// The last note's long release rings past the end; the file must still be exactly one loop.
TEST_P(SfxsynthLoopLengthTest, LoopIsBarsTimesBeatLengthExactly) {
  const LoopCase& c = GetParam();
  const int steps = c.beatsPerBar * c.stepsPerBeat;
  std::string score = "tempo " + std::to_string(c.tempo) + "\nmeter " +
                      std::to_string(c.beatsPerBar) + " " + std::to_string(c.stepsPerBeat) +
                      "\ninstrument pad\n  wave triangle\n  release 1.5\n"
                      "channel pad\n";
  for (int bar = 0; bar < c.bars; ++bar) score += BarWithNote(steps, "A3", steps);

  const AudioBuffer buffer = RenderText(score);

  EXPECT_EQ(buffer.channels, 2);
  EXPECT_EQ(buffer.Frames(), c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SfxsynthLoopLengthTest,
    ::testing::Values(LoopCase{"Tempo120FourFour", 120, 4, 4, 3, 264600},
                      LoopCase{"Tempo150ThreeFour", 150, 3, 4, 4, 211680},
                      LoopCase{"Tempo140EighthSteps", 140, 4, 2, 2, 151200},
                      LoopCase{"Tempo100SevenBeats", 100, 7, 4, 1, 185220},
                      // 44100 x 60 / 112 = 23625 samples a beat; with 6 steps a beat the steps
                      // fall between samples, which must not stretch or shrink the loop.
                      LoopCase{"Tempo112SixSteps", 112, 4, 6, 5, 472500}),
    testing_support::CaseName());

struct SeamCase {
  const char* name;
  const char* score;  // sound only near the end of the loop, ringing past it
};

// Lists the case by name rather than as raw bytes.
void PrintTo(const SeamCase& c, std::ostream* out) {
  *out << c.name;
}

class SfxsynthLoopSeamTest : public ::testing::TestWithParam<SeamCase> {};

// What rings past the end must come back at the start, or the repeat would cut it off with
// a click: the step across the seam is no bigger than the steps inside the file.
TEST_P(SfxsynthLoopSeamTest, SoundPastTheEndWrapsToTheStart) {
  const AudioBuffer buffer = RenderText(GetParam().score);
  const std::size_t frames = buffer.Frames();
  ASSERT_GT(frames, 4410u);

  double largestStep = 0.0;
  for (std::size_t i = 1; i < frames; ++i) {
    largestStep =
        std::max(largestStep,
                 static_cast<double>(std::abs(buffer.samples[2 * i] - buffer.samples[2 * i - 2])));
  }
  const double seamStep = std::abs(buffer.samples[0] - buffer.samples[2 * (frames - 1)]);
  EXPECT_LE(seamStep, largestStep);

  double startEnergy = 0.0;
  for (std::size_t i = 0; i < 4410; ++i) startEnergy += std::abs(buffer.samples[2 * i]);
  EXPECT_GT(startEnergy / 4410.0, 0.01) << "nothing rang over into the first 0.1 s";
}

INSTANTIATE_TEST_SUITE_P(
    Tails, SfxsynthLoopSeamTest,
    ::testing::Values(
        // The only note sounds through the last beat and releases over half a second.
        SeamCase{"ReleaseTail",
                 "tempo 120\ninstrument tone\n  wave sine\n  attack 0.01\n  sustain 1\n"
                 "  release 0.5\n  gate 1\nchannel tone\n  bar r:16\n  bar r:12 A3:4\n"},
        // A click on the very last step whose echoes land after the end.
        SeamCase{"EchoTail",
                 "tempo 120\ninstrument blip\n  wave square\n  attack 0.001\n  decay 0.03\n"
                 "  sustain 0\n  release 0.01\nchannel blip\n  echo 0.05 0.8\n"
                 "  bar r:16\n  bar r:15 C5:1\n"}),
    testing_support::CaseName());

TEST(SfxsynthMusicTest, NotesStartOnTheirStep) {
  // 120 bpm, four steps a beat: step 6 starts at 6 x 5512.5 = sample 33075.
  const AudioBuffer buffer = RenderText(
      "tempo 120\ninstrument tone\n  wave saw\n  attack 0\n  release 0\n  gate 0.5\n"
      "channel tone\n  bar r:6 C4:2 r:8\n");
  const std::size_t start = 33075;
  for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(buffer.samples[2 * i], 0.0f) << i;
  EXPECT_NE(buffer.samples[2 * (start + 1)], 0.0f);
}

TEST(SfxsynthMusicTest, PanSendsAChannelToOneSide) {
  struct Case {
    double pan;
    double leftOverRight;  // constant-power pan: cos / sin of (pan + 1) x 45 degrees
  };
  for (const Case c : {Case{0.0, 1.0}, Case{-0.5, std::tan(3.0 * std::numbers::pi / 8.0)},
                       Case{0.5, std::tan(std::numbers::pi / 8.0)}}) {
    const AudioBuffer buffer =
        RenderText("tempo 120\ninstrument tone\n  wave sine\nchannel tone\n  pan " +
                   std::to_string(c.pan) + "\n  bar A4:16\n");
    double left = 0.0;
    double right = 0.0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
      left += std::abs(buffer.samples[2 * i]);
      right += std::abs(buffer.samples[2 * i + 1]);
    }
    EXPECT_NEAR(left / right, c.leftOverRight, 1e-3) << "pan " << c.pan;
  }
}

}  // namespace
}  // namespace sfxsynth
