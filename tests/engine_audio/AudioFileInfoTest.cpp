/*
 * Checks what can be learnt about a sound file from the file alone: channels, sample rate and
 * length. WAV files are generated from a layout whose length is known in advance, the Ogg case
 * reads a ready fixture, and damaged files are written byte by byte. A file that cannot be
 * understood has to give an empty optional.
 */
#include "engine/audio/AudioFileInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AudioTestRoot.h"

namespace engine {
namespace {

using testing::AudioTestRoot;
using testing::WavLayout;
using testing::WriteWav;

struct WavCase {
  const char* what;
  WavLayout layout;
  double seconds;
};

TEST(AudioFileInfo, WavLengthFromItsHeader) {
  AudioTestRoot root;
  // Each length is frames / sampleRate, as in 66150 / 44100 = 1.5 s. In the cut-off case, 16000
  // extra bytes at 2 bytes per mono sample are 8000 frames, the one second that must not be
  // counted.
  const std::vector<WavCase> cases = {
      {"mono 22 kHz", {.sampleRate = 22050, .channels = 1, .frames = 11025}, 0.5},
      {"stereo 44 kHz", {.sampleRate = 44100, .channels = 2, .frames = 66150}, 1.5},
      {"odd chunk before fmt",
       {.sampleRate = 8000, .channels = 1, .frames = 2000, .oddChunkFirst = true},
       0.25},
      // The header claims a second more than the file holds: only what is there counts.
      {"cut-off data",
       {.sampleRate = 8000, .channels = 1, .frames = 4000, .claimedExtraBytes = 16000},
       0.5},
      {"no samples", {.sampleRate = 8000, .channels = 1, .frames = 0}, 0.0},
  };
  for (const WavCase& c : cases) {
    std::string path = root.Path("case.wav");
    WriteWav(path, c.layout);
    std::optional<AudioFileInfo> info = AudioFileInfo::Read(path);
    ASSERT_TRUE(info.has_value()) << c.what;
    EXPECT_EQ(info->channels, c.layout.channels) << c.what;
    EXPECT_EQ(info->sampleRate, c.layout.sampleRate) << c.what;
    EXPECT_DOUBLE_EQ(info->duration(), c.seconds) << c.what;
  }
}

TEST(AudioFileInfo, OggLengthFromItsLastPage) {
  // The fixture was made as 0.75 s of a 440 Hz tone at 22050 Hz, mono.
  std::optional<AudioFileInfo> info =
      AudioFileInfo::Read(std::string(AUDIO_FIXTURE_DIR) + "/tone.ogg");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->channels, 1);
  // The tolerance is the length of one sample.
  EXPECT_NEAR(info->duration(), 0.75, 1.0 / 22050);
}

TEST(AudioFileInfo, DamagedOrForeignFilesGiveNothing) {
  AudioTestRoot root;
  std::ifstream ogg(std::string(AUDIO_FIXTURE_DIR) + "/tone.ogg", std::ios::binary);
  std::string oggBytes((std::istreambuf_iterator<char>(ogg)), std::istreambuf_iterator<char>());
  // The RIFF strings carry an explicit length (12 and 20) because they contain zero bytes, at
  // which a plain C string would end.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"text", "hello, this is not a sound"},
      {"RIFF but not WAVE", std::string("RIFF\x04\0\0\0AVI ", 12)},
      {"WAVE without fmt", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20)},
      {"Ogg cut inside its first page", oggBytes.substr(0, 40)},
      {"Ogg cut before any sound page", oggBytes.substr(0, oggBytes.size() / 2)},
  };
  for (const auto& [what, bytes] : cases) {
    std::string path = root.Path("damaged.bin");
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the read. Truncating keeps the tail of a longer earlier case out of a shorter one.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(AudioFileInfo::Read(path).has_value()) << what;
  }
  EXPECT_FALSE(AudioFileInfo::Read(root.Path("missing.wav")).has_value());
}

}  // namespace
}  // namespace engine
