/*
 * Encodes generated tones to Ogg Vorbis and decodes them again to compare layout, length and
 * loudness. Vorbis is lossy, so loudness is compared by RMS and not sample by sample. A second
 * test pins down that encoding is repeatable and that the result is small.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/tools_sound/OggFileReader.h"
#include "tools/sfxsynth/OggWriter.h"

namespace sfxsynth {
namespace {

AudioBuffer Tone(int channels, double seconds, double hertz, float level) {
  AudioBuffer buffer;
  buffer.channels = channels;
  const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate;
    for (int c = 0; c < channels; ++c) {
      // Shifts each further channel by one radian, so a stereo tone is not two copies of one
      // signal.
      buffer.samples.push_back(level * static_cast<float>(std::sin(phase + c)));
    }
  }
  return buffer;
}

std::size_t WavSizeOf(const AudioBuffer& buffer) {
  // A 44-byte header plus two bytes for each 16-bit sample.
  return 44 + buffer.samples.size() * 2;
}

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST(OggWriter, DecodesBackToTheSameLayoutLengthAndLoudness) {
  struct Case {
    int channels;
    double seconds;
  };
  for (const Case& c : {Case{2, 1.5}, Case{1, 0.25}, Case{2, 0.01}}) {
    SCOPED_TRACE(::testing::Message() << c.channels << " channels, " << c.seconds << " s");
    const AudioBuffer tone = Tone(c.channels, c.seconds, 440, 0.5f);
    const OggFile decoded = DecodeOgg(OggWriter::Encode(tone));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.channels, c.channels);
    EXPECT_EQ(decoded.sampleRate, kSampleRate);
    // Every frame comes back, no more: a loop's length is exact, so it repeats in time.
    EXPECT_EQ(decoded.Frames(), tone.Frames());
    // A sine at level 0.5 has an RMS near 0.354; the margin leaves room for coding loss.
    EXPECT_NEAR(Rms(decoded.samples), Rms(tone.samples), 0.02);
  }
}

TEST(OggWriter, TheSameSoundGivesTheSameBytes) {
  const AudioBuffer tone = Tone(2, 0.5, 330, 0.3f);
  const auto first = OggWriter::Encode(tone);
  EXPECT_EQ(first, OggWriter::Encode(tone));
  // Half a second in stereo is 44100 samples, or 88244 bytes as WAV, so the limit is 22061 bytes.
  EXPECT_LT(first.size(), WavSizeOf(tone) / 4) << "compressed well below the WAV";
}

}  // namespace
}  // namespace sfxsynth
