#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "tests/tools_sound/OggFileReader.h"
#include "tests/tools_sound/WavFileReader.h"
#include "tools/sfxsynth/OggWriter.h"
#include "tools/sfxsynth/SoundMaker.h"
#include "tools/sfxsynth/WavWriter.h"

namespace sfxsynth {
namespace {

double Decibels(double level) {
  return 20.0 * std::log10(level);
}

double MeanOf(const AudioBuffer& buffer) {
  double sum = 0.0;
  for (const float sample : buffer.samples) sum += sample;
  return buffer.samples.empty() ? 0.0 : sum / static_cast<double>(buffer.samples.size());
}

struct ClipCase {
  const char* resource;  // the name the game loads, without extension
  const char* recipe;    // its source under content/sounds
  int channels;
  double minSeconds;
  double maxSeconds;
  double minRmsDb;  // loudness window shared by every clip of its kind, so that none stands
  double maxRmsDb;  // out when they play one after another
};

// Lists the case by name rather than as raw bytes.
void PrintTo(const ClipCase& c, std::ostream* out) {
  *out << c.resource;
}

class SfxsynthShippedClipTest : public ::testing::TestWithParam<ClipCase> {};

// Each clip the game loads exists in the build's resource root, is exactly what its recipe
// renders to, and stays inside the length, headroom and loudness rules for its kind.
TEST_P(SfxsynthShippedClipTest, BuiltClipMatchesItsRecipeAndTheRules) {
  const ClipCase& c = GetParam();
  const std::string recipe = std::string(PEPPERLOFT_SOURCE_DIR) + "/content/sounds/" + c.recipe;
  const AudioBuffer buffer = SoundMaker::Render(recipe);

  EXPECT_EQ(buffer.channels, c.channels);
  EXPECT_GE(buffer.Seconds(), c.minSeconds);
  EXPECT_LE(buffer.Seconds(), c.maxSeconds);
  EXPECT_LT(buffer.Peak(), SoundMaker::kMaxPeak);
  EXPECT_GE(Decibels(buffer.Rms()), c.minRmsDb);
  EXPECT_LE(Decibels(buffer.Rms()), c.maxRmsDb);
  EXPECT_NEAR(MeanOf(buffer), 0.0, 0.005) << "DC offset";

  // Music is built as Ogg Vorbis, which the game streams; effects as WAV, decoded whole.
  const bool music = std::string(c.resource).starts_with("Music/");
  const std::string file =
      std::string(PEPPERLOFT_ASSET_DIR) + "/" + c.resource + (music ? ".ogg" : ".wav");
  const auto built = ReadBytes(file);
  ASSERT_FALSE(built.empty()) << "missing " << file;
  if (music) {
    const OggFile ogg = DecodeOgg(built);
    ASSERT_TRUE(ogg.ok) << file;
    EXPECT_EQ(ogg.channels, c.channels);
    EXPECT_EQ(ogg.sampleRate, 44100);
    EXPECT_EQ(ogg.Frames(), buffer.Frames());
    EXPECT_EQ(built, OggWriter::Encode(buffer)) << "the built clip is stale or not reproducible";
    return;
  }
  const WavFile wav = ReadWav(built);
  EXPECT_EQ(wav.channels, c.channels);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_EQ(built, WavWriter::Encode(buffer)) << "the built clip is stale or not reproducible";
}

constexpr double kEffectMin = 0.05, kEffectMax = 1.2, kEffectQuiet = -20, kEffectLoud = -10;
constexpr double kMusicMin = 15, kMusicMax = 40, kMusicQuiet = -24, kMusicLoud = -14;

// The nine effect slots of the sound controller, and the six music loops.
INSTANTIATE_TEST_SUITE_P(
    Clips, SfxsynthShippedClipTest,
    ::testing::Values(
        ClipCase{"Sounds/MushroomAppear", "MushroomAppear.sfx", 1, kEffectMin, kEffectMax,
                 kEffectQuiet, kEffectLoud},
        ClipCase{"Sounds/BrickBreak", "BrickBreak.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet,
                 kEffectLoud},
        ClipCase{"Sounds/Click", "Click.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet, kEffectLoud},
        ClipCase{"Sounds/MonsterDie1", "MonsterDie1.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet,
                 kEffectLoud},
        ClipCase{"Sounds/MonsterDie2", "MonsterDie2.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet,
                 kEffectLoud},
        ClipCase{"Sounds/HitCoin", "HitCoin.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet,
                 kEffectLoud},
        ClipCase{"Sounds/HitMushroom", "HitMushroom.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet,
                 kEffectLoud},
        ClipCase{"Sounds/Fire", "Fire.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet, kEffectLoud},
        ClipCase{"Sounds/Jump", "Jump.sfx", 1, kEffectMin, kEffectMax, kEffectQuiet, kEffectLoud},
        ClipCase{"Music/title", "title.music", 2, kMusicMin, kMusicMax, kMusicQuiet, kMusicLoud},
        ClipCase{"Music/overworld", "overworld.music", 2, kMusicMin, kMusicMax, kMusicQuiet,
                 kMusicLoud},
        ClipCase{"Music/underground", "underground.music", 2, kMusicMin, kMusicMax, kMusicQuiet,
                 kMusicLoud},
        ClipCase{"Music/castle", "castle.music", 2, kMusicMin, kMusicMax, kMusicQuiet, kMusicLoud},
        ClipCase{"Music/sky", "sky.music", 2, kMusicMin, kMusicMax, kMusicQuiet, kMusicLoud},
        ClipCase{"Music/modern", "modern.music", 2, kMusicMin, kMusicMax, kMusicQuiet, kMusicLoud}),
    [](const auto& info) {
      std::string name = info.param.resource;
      name.erase(name.find('/'), 1);
      return name;
    });

}  // namespace
}  // namespace sfxsynth
