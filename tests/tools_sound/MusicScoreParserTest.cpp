/*
 * Feeds short score texts to the score parser and checks the parsed structure, without rendering
 * any sound. Parse hands each text over under a fixed source name, and the tests then read notes,
 * channels and instruments straight from the result. Between them they cover pitch, the placing of
 * notes on the step grid, and settings.
 */
#include "tools/sfxsynth/MusicScoreParser.h"

#include <gtest/gtest.h>

#include <string>

namespace sfxsynth {
namespace {

MusicScore Parse(const std::string& text) {
  return MusicScoreParser::Parse(text, "test.music");
}

TEST(SfxsynthScoreTest, NoteNamesGiveEqualTemperedPitches) {
  struct Case {
    const char* note;
    double hertz;
  };
  // E#4 must sound as F4 (349.228 Hz) and Cb5 as B4 (493.883 Hz), so an accidental has to carry
  // past its own letter and, for Cb5, past the octave line.
  const Case cases[] = {{"A4", 440.0},    {"C4", 261.626},  {"F#3", 184.997}, {"Bb2", 116.541},
                        {"E#4", 349.228}, {"Cb5", 493.883}, {"C0", 16.352},   {"B9", 15804.266}};
  for (const Case& c : cases) {
    const MusicScore score =
        Parse("instrument i\nchannel i\n  bar " + std::string(c.note) + ":16\n");
    // Stops the test on a wrong count, because the next line indexes the first note.
    ASSERT_EQ(score.channels[0].notes.size(), 1u) << c.note;
    EXPECT_NEAR(score.channels[0].notes[0].Frequency(), c.hertz, 0.001 * c.hertz) << c.note;
  }
}

TEST(SfxsynthScoreTest, PlayRepeatsAndTransposesAPatternBarAfterBar) {
  const MusicScore score = Parse(
      "meter 2 4\ninstrument i\npattern p\n  bar C4:2 r:4 E4:2\n"
      "channel i\n  bar r:8\n  play p x2 -12\n  play p\n");

  const MusicChannel& channel = score.channels[0];
  EXPECT_EQ(channel.bars, 4);
  struct Expected {
    std::int64_t step;
    int lengthSteps;
    int midi;
  };
  // Meter 2 4 makes a bar of 8 steps, and the rest bar moves the first play to step 8. C4 (60)
  // drops by 12 to 48, and E4 follows 2 + 4 steps later, at 14. The second play starts at step 24,
  // untransposed.
  const Expected expected[] = {{8, 2, 48},  {14, 2, 52}, {16, 2, 48},
                               {22, 2, 52}, {24, 2, 60}, {30, 2, 64}};
  ASSERT_EQ(channel.notes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(channel.notes[i].startStep, expected[i].step) << "note " << i;
    EXPECT_EQ(channel.notes[i].lengthSteps, expected[i].lengthSteps) << "note " << i;
    EXPECT_EQ(channel.notes[i].midi, expected[i].midi) << "note " << i;
  }
}

TEST(SfxsynthScoreTest, ChannelSettingsAndInstrumentGateAreRead) {
  const MusicScore score = Parse(
      "tempo 150\nvolume 0.3\nseed 12\ninstrument a\n  gate 0.5\n  wave saw\ninstrument b\n"
      "channel b\n  pan -0.25\n  gain 0.7\n  echo 0.3 0.4\n  bar r:16\nchannel a\n  bar r:16\n");

  EXPECT_EQ(score.tempo, 150);
  EXPECT_DOUBLE_EQ(score.volume, 0.3);
  EXPECT_EQ(score.seed, 12u);
  ASSERT_EQ(score.channels.size(), 2u);
  const MusicChannel& first = score.channels[0];
  // Channel b comes first although instrument b was declared second, so this fails if channels are
  // matched to instruments by position instead of name.
  EXPECT_EQ(score.instruments[first.instrument].name, "b");
  EXPECT_DOUBLE_EQ(first.pan, -0.25);
  EXPECT_DOUBLE_EQ(first.gain, 0.7);
  EXPECT_DOUBLE_EQ(first.echoSeconds, 0.3);
  EXPECT_DOUBLE_EQ(first.echoFeedback, 0.4);
  const MusicInstrument& a = score.instruments[score.channels[1].instrument];
  EXPECT_EQ(a.name, "a");
  EXPECT_DOUBLE_EQ(a.gate, 0.5);
  EXPECT_EQ(a.patch.wave, Waveform::kSaw);
}

}  // namespace
}  // namespace sfxsynth
