/*
 * Encodes small buffers with WavWriter and reads the bytes back through ReadWav, so the writer is
 * checked by separate code. The parameterised test compares the header fields with each other and
 * with the real file size. The other two tests look at the sample values, first their rounding and
 * limits, then their channel order.
 */
#include "tools/sfxsynth/WavWriter.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/CaseNames.h"
#include "tests/tools_sound/WavFileReader.h"

namespace sfxsynth {
namespace {

struct HeaderCase {
  const char* name;
  int channels;
  std::size_t frames;
};

// Lists the case by name rather than as raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << c.name;
}

class SfxsynthWavHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// Every field a player checks must agree with the others and with the file's real size.
TEST_P(SfxsynthWavHeaderTest, FieldsDescribeTheFile) {
  const HeaderCase& c = GetParam();
  AudioBuffer buffer;
  buffer.channels = c.channels;
  buffer.samples.assign(c.frames * static_cast<std::size_t>(c.channels), 0.25f);

  const auto bytes = WavWriter::Encode(buffer);
  const WavFile wav = ReadWav(bytes);

  EXPECT_EQ(wav.riffTag, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes in all.
  EXPECT_EQ(wav.riffSize, bytes.size() - 8);
  EXPECT_EQ(wav.waveTag, "WAVE");
  EXPECT_EQ(wav.formatTag, "fmt ");
  EXPECT_EQ(wav.formatSize, 16u);
  EXPECT_EQ(wav.format, 1u);
  EXPECT_EQ(wav.channels, c.channels);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_EQ(wav.bitsPerSample, 16u);
  EXPECT_EQ(wav.blockAlign, 2u * c.channels);
  EXPECT_EQ(wav.byteRate, 44100u * 2u * c.channels);
  EXPECT_EQ(wav.dataTag, "data");
  EXPECT_EQ(wav.dataSize, bytes.size() - 44);
  // Two bytes per sample: 4411 mono frames give 8822 data bytes, and 1000 stereo frames give 4000.
  EXPECT_EQ(wav.dataSize, c.frames * 2u * c.channels);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SfxsynthWavHeaderTest,
                         ::testing::Values(HeaderCase{"MonoOddLength", 1, 4411},
                                           HeaderCase{"Stereo", 2, 1000},
                                           HeaderCase{"Empty", 1, 0}),
                         testing_support::CaseName());

TEST(SfxsynthWavWriterTest, SamplesAreRoundedAndClippedToSixteenBits) {
  struct Case {
    float in;
    std::int16_t out;
  };
  // The values fit a scale of 32767 with rounding to nearest: 0.25 gives 8191.75, so 8192, and 0.5
  // gives 16383.5, so 16384. The lower limit is -32767, not -32768, which keeps the range
  // symmetric.
  const Case cases[] = {{0.0f, 0},       {1.0f, 32767},   {-1.0f, -32767},
                        {0.5f, 16384},   {-0.5f, -16384}, {1.7f, 32767},
                        {-3.0f, -32767}, {1e-5f, 0},      {0.25f, 8192}};
  AudioBuffer buffer;
  for (const Case& c : cases) buffer.samples.push_back(c.in);

  const WavFile wav = ReadWav(WavWriter::Encode(buffer));

  // Must be fatal, since the loop below indexes wav.samples by the length of cases.
  ASSERT_EQ(wav.samples.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(wav.samples[i], cases[i].out) << "input " << cases[i].in;
  }
}

TEST(SfxsynthWavWriterTest, StereoSamplesStayInterleavedLeftFirst) {
  AudioBuffer buffer;
  buffer.channels = 2;
  buffer.samples = {0.5f, -0.5f, 0.25f, -0.25f};

  const WavFile wav = ReadWav(WavWriter::Encode(buffer));

  EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{16384, -16384, 8192, -8192}));
}

}  // namespace
}  // namespace sfxsynth
