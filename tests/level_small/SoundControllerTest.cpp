#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/PrefKeys.h"
#include "scene/SoundScene.h"
#include "tests/level_small/LevelSmallSceneTest.h"
#include "ui/SoundController.h"

namespace level_small {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Prefs;

/// The controller with a playing background source, as the sound scene builds it.
class LevelSmallSoundControllerTest : public LevelSmallSceneTest {
 protected:
  LevelSmallSoundControllerTest() {
    GameObject& object = scene.CreateObject("SoundController");
    sound = &object.AddComponent<SoundController>();
    background = &object.AddComponent<AudioSource>();
    background->SetClip(Clip("Music", 60));
    background->SetLoop(true);
    background->Play();
    sound->BackgroundSource = background;
    sound->Jump = Clip("Jump", 0.3);
  }

  /// Presses the button at each time (seconds from now, in order), stepping frames between.
  void PressAt(const std::vector<float>& times) {
    float now = 0;
    for (float at : times) {
      Step(at - now);
      now = at;
      sound->ButtonSoundClick();
    }
  }

  SoundController* sound = nullptr;
  AudioSource* background = nullptr;
};

constexpr int N = SoundController::kGestureCount;

/// `count` presses a tenth of a second apart, from `start`.
std::vector<float> Quick(int count, float start = 0) {
  std::vector<float> times;
  for (int i = 0; i < count; ++i) times.push_back(start + 0.1f * static_cast<float>(i));
  return times;
}

std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct GestureCase {
  const char* name;
  /// What the store holds before the presses: openAll, maxOtherPlayed, maxTrollPlayed.
  int openAll, maxOther, maxTroll;
  std::vector<float> presses;
  float timeScale;
  int expectOpenAll, expectMaxOther, expectMaxTroll;
};

class LevelSmallSoundGestureTest : public LevelSmallSoundControllerTest,
                                   public ::testing::WithParamInterface<GestureCase> {};

TEST_P(LevelSmallSoundGestureTest, FlipsUnlockAllOnlyWhenTheCountIsReachedInsideOneWindow) {
  const GestureCase& c = GetParam();
  Prefs::SetInt(PrefKeys::kOpenAll, c.openAll);
  Prefs::SetInt(PrefKeys::kMaxOtherPlayed, c.maxOther);
  Prefs::SetInt(PrefKeys::kMaxTrollPlayed, c.maxTroll);
  engine::Time::SetTimeScale(c.timeScale);
  PressAt(c.presses);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kOpenAll), c.expectOpenAll);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kMaxOtherPlayed), c.expectMaxOther);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kMaxTrollPlayed), c.expectMaxTroll);
  // Every press toggles the sound, whatever the gesture did.
  EXPECT_EQ(sound->IsSoundOn, c.presses.size() % 2 == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LevelSmallSoundGestureTest,
    ::testing::Values(
        GestureCase{"BelowTheCount", 0, 3, 2, Quick(N - 1), 1, 0, 3, 2},
        GestureCase{"AtTheCount", 0, 3, 2, Quick(N), 1, 1, 80, 5},
        GestureCase{"OnePastTheCountFlipsBack", 0, 3, 2, Quick(N + 1), 1, 0, 1, 1},
        GestureCase{"TwoPastTheCountFlipsAgain", 0, 3, 2, Quick(N + 2), 1, 1, 80, 5},
        // Locking again forgets real progress too.
        GestureCase{"LockingResetsProgress", 1, 37, 4, Quick(N), 1, 0, 1, 1},
        // The window closes one second after its first press; later presses count afresh.
        GestureCase{"SplitByAnExpiredWindow", 0, 3, 2, Join(Quick(N - 1), Quick(N - 1, 1.2f)), 1, 0,
                    3, 2},
        GestureCase{"FreshWindowReachesTheCount", 0, 3, 2, Join(Quick(N - 1), Quick(N, 1.2f)), 1, 1,
                    80, 5},
        // Presses do not stretch the window: the last of these comes 1.1 s after the first.
        GestureCase{
            "SlowPressesNeverGather", 0, 3, 2, {0, 0.3f, 0.6f, 0.9f, 1.1f, 1.3f}, 1, 0, 3, 2},
        // While the game is paused the window still closes after a real second.
        GestureCase{"PausedWindowStillExpires", 0, 3, 2, Join(Quick(N - 1), Quick(1, 1.2f)), 0, 0,
                    3, 2}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(LevelSmallSceneTest, TheSoundSceneFillsEverySlotAndStartsTheMusic) {
  GameObject& object = BuildSoundController(scene);
  auto* built = object.GetComponent<SoundController>();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(SoundController::Instance, built);
  for (const auto* slot :
       {&built->MushroomAppear, &built->BrickBreak, &built->Click, &built->MonsterDie1,
        &built->MonsterDie2, &built->HitCoin, &built->HitMushroom, &built->Fire, &built->Jump}) {
    ASSERT_NE(*slot, nullptr);
    EXPECT_GT((*slot)->length(), 0.0);
  }
  EXPECT_NE(built->Jump, built->Fire);
  ASSERT_NE(built->BackgroundSource, nullptr);
  EXPECT_TRUE(built->BackgroundSource->loop());
  EXPECT_TRUE(built->BackgroundSource->isPlaying());
  EXPECT_EQ(built->BackgroundSource->clip()->name(), "Music/overworld");
  EXPECT_TRUE(built->Sources.empty());
}

TEST_F(LevelSmallSoundControllerTest, TheButtonPausesAndResumesTheMusic) {
  sound->ButtonSoundClick();
  EXPECT_FALSE(sound->IsSoundOn);
  EXPECT_TRUE(background->isPaused());
  Step(2.0f);
  sound->ButtonSoundClick();
  EXPECT_TRUE(sound->IsSoundOn);
  EXPECT_TRUE(background->isPlaying());
}

TEST_F(LevelSmallSoundControllerTest, TheButtonImageShowsTheState) {
  engine::Sprite on, off;
  GameObject& buttonObject = scene.CreateObject("SoundButton");
  auto& image = buttonObject.AddComponent<engine::UiImage>();
  image.sprite = &on;
  sound->SoundButton = &buttonObject.AddComponent<engine::UiButton>();
  sound->OnSoundSprite = &on;
  sound->OffSoundSprite = &off;
  sound->ButtonSoundClick();
  EXPECT_EQ(image.sprite, &off);
  sound->ButtonSoundClick();
  EXPECT_EQ(image.sprite, &on);
}

TEST_F(LevelSmallSoundControllerTest, WithSoundOffNothingPlaysAndNoSourceIsMade) {
  sound->ButtonSoundClick();
  sound->PlayerSound(sound->Jump);
  sound->PlayerSound(sound->Jump);
  EXPECT_TRUE(sound->Sources.empty());
}

TEST_F(LevelSmallSoundControllerTest, OverlappingEffectsGrowTheSourcesAndReuseTheFirstFreeOne) {
  // Ten effects of 0.1 s, 0.2 s, ... 1.0 s, all started at once.
  for (int i = 1; i <= 10; ++i) sound->PlayerSound(Clip("Effect" + std::to_string(i), 0.1 * i));
  ASSERT_EQ(sound->Sources.size(), 10u);
  for (AudioSource* source : sound->Sources) EXPECT_TRUE(source->isPlaying());

  // The first two have ended.
  Step(0.25f);
  auto late = Clip("Late", 5);
  sound->PlayerSound(late);
  EXPECT_EQ(sound->Sources[0]->clip(), late);
  sound->PlayerSound(late);
  EXPECT_EQ(sound->Sources[1]->clip(), late);
  // Nothing else is free: one more source.
  sound->PlayerSound(late);
  ASSERT_EQ(sound->Sources.size(), 11u);
  EXPECT_EQ(sound->Sources[10]->clip(), late);
  EXPECT_EQ(sound->Sources[2]->clip()->name(), "Effect3");
}

TEST_F(LevelSmallSoundControllerTest, ANewTuneStartsOnlyWithSoundOnAndTheSameTuneKeepsPlaying) {
  sound->PlayMusic("Music/castle");
  ASSERT_NE(background->clip(), nullptr);
  EXPECT_EQ(background->clip()->name(), "Music/castle");
  EXPECT_TRUE(background->isPlaying());
  Step(1.0f);
  engine::VoiceId castle = background->voice();
  sound->PlayMusic("Music/castle");
  EXPECT_EQ(background->voice(), castle) << "the same tune must not restart";

  // Sound off: the next tune is set but silent until the button turns the sound on again.
  sound->ButtonSoundClick();
  sound->PlayMusic("Music/underground");
  EXPECT_EQ(background->clip()->name(), "Music/underground");
  EXPECT_FALSE(background->isPlaying());
  Step(2.0f);
  sound->ButtonSoundClick();
  EXPECT_TRUE(background->isPlaying());
}

}  // namespace
}  // namespace level_small
