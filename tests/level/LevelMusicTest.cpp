/*
 * Checks which tune goes with which level, once through the running game and once as a bare rule.
 * The parameterized cases and the pipe-room test start levels in a GameHarness and read the clip
 * name back from SoundController, so loading the level, choosing the tune and playing it are
 * covered together. The table test calls LevelMusicFor directly and so reaches pairs of level and
 * sheet that no started level here spells out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "level/LevelMusic.h"
#include "tests/support/GameHarness.h"
#include "ui/SoundController.h"

using testing_support::GameHarness;

namespace {

std::string PlayingMusic() {
  SoundController* sound = SoundController::Instance;
  // A missing link in the chain gives an empty name, so a test fails on a readable mismatch rather
  // than on a null pointer.
  if (!sound || !sound->BackgroundSource || !sound->BackgroundSource->clip()) return "";
  return sound->BackgroundSource->clip()->name();
}

struct MusicCase {
  const char* level;
  const char* music;
};

class LevelMusicOfLevel : public ::testing::TestWithParam<MusicCase> {};

// Each place plays its own tune through the real loaders, and the tune is really loaded.
TEST_P(LevelMusicOfLevel, TheLoaderSwitchesToTheTuneOfThePlace) {
  GameHarness harness;
  ASSERT_TRUE(harness.game().StartLevel(GetParam().level));
  EXPECT_EQ(PlayingMusic(), GetParam().music);
  // The next line dereferences the clip, so a null one has to end the test here; EXPECT would
  // carry on into it.
  ASSERT_NE(SoundController::Instance->BackgroundSource->clip(), nullptr);
  EXPECT_GT(SoundController::Instance->BackgroundSource->clip()->length(), 15.0);
  EXPECT_TRUE(SoundController::Instance->BackgroundSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Places, LevelMusicOfLevel,
                         ::testing::Values(MusicCase{"classic:1-1", "Music/overworld"},
                                           MusicCase{"classic:1-2", "Music/underground"},
                                           MusicCase{"classic:1-3", "Music/sky"},
                                           MusicCase{"classic:1-4", "Music/castle"},
                                           MusicCase{"troll:1", "Music/overworld"},
                                           MusicCase{"modern:1", "Music/modern"}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) {
                           std::string name = info.param.level;
                           // GoogleTest takes only letters, digits and underscores in these names:
                           // "classic:1-1" becomes "classic_1_1". Two levels that differ only in
                           // these signs would end up with the same name, which it rejects.
                           for (char& c : name) {
                             if (c == ':' || c == '-') c = '_';
                           }
                           return name;
                         });

TEST(LevelMusic, APipeRoomIsUndergroundAndTheWayBackOutPlaysTheLevelsTuneAgain) {
  GameHarness harness;
  ASSERT_TRUE(harness.game().StartLevel("classic:1-1"));
  // Both maps load in the same harness, so the tune has to change twice, to underground and back.
  harness.map().LoadMap2("levelp11");
  EXPECT_EQ(PlayingMusic(), "Music/underground");
  harness.map().LoadMap2("level1_1");
  EXPECT_EQ(PlayingMusic(), "Music/overworld");
}

TEST(LevelMusic, TheRuleForEachModeLevelAndSheet) {
  struct Case {
    GameMode mode;
    int level, sheet;
    bool pipeRoom;
    LevelMusic music;
  };
  // Rows are chosen in contrasting pairs. In Classic, level 4 is Castle on sheet 3 and on sheet 1,
  // so the level outranks the sheet, while level 2 follows its sheet: 2 gives Underground, 1 gives
  // Overground. Troll turns sheets 3 and 4 into Castle and TreesAndSky, and Modern ignores the
  // pipe-room flag.
  const Case cases[] = {
      {GameMode::Classic, 1, 1, false, LevelMusic::Overground},
      {GameMode::Classic, 2, 2, false, LevelMusic::Underground},
      {GameMode::Classic, 1, 1, true, LevelMusic::Underground},
      {GameMode::Classic, 3, 3, false, LevelMusic::TreesAndSky},
      {GameMode::Classic, 4, 3, false, LevelMusic::Castle},
      {GameMode::Classic, 4, 1, false, LevelMusic::Castle},
      {GameMode::Classic, 2, 1, false, LevelMusic::Overground},
      {GameMode::Troll, 3, 3, false, LevelMusic::Castle},
      {GameMode::Troll, 4, 4, false, LevelMusic::TreesAndSky},
      {GameMode::Troll, 2, 2, false, LevelMusic::Underground},
      {GameMode::Modern, 7, 0, false, LevelMusic::Modern},
      {GameMode::Modern, 7, 0, true, LevelMusic::Modern},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelMusicFor(c.mode, c.level, c.sheet, c.pipeRoom), c.music)
        << "mode " << c.mode << " level " << c.level << " sheet " << c.sheet;
  }
  EXPECT_EQ(LevelMusicResource(LevelMusic::Overground), "Music/overworld");
  EXPECT_EQ(LevelMusicResource(LevelMusic::Modern), "Music/modern");
}

}  // namespace
