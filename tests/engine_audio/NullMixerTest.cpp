/*
 * Tests audio playback in silent mode, where no device is opened and a sound's progress is
 * measured by the frames the scene has run. The fixture starts the silent mixer, creates sources
 * on scene objects and steps the scene in sixtieths of a second. Each test then compares a
 * source's state, and often the mixer's voice count or position, with the known length of its
 * clip. The checks leave a margin of a few frames around each clip's end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestRoot.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioNullMixerTest : public ::testing::Test {
 protected:
  // The members are built before this runs, so the clip directory is already in place. A failed
  // assertion here keeps the test body from running, which the unchecked cast in mixer() depends
  // on.
  void SetUp() override {
    Audio::Init(true);
    ASSERT_TRUE(Audio::silent());
  }
  void TearDown() override { Audio::Shutdown(); }

  // The scene owns the source, so the reference holds while its object lives. A clip that fails to
  // load is passed on as null.
  AudioSource& Source(const char* clip, bool loop = false) {
    AudioSource& source = scene_.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load(clip));
    source.SetLoop(loop);
    return source;
  }
  void Run(float seconds) {
    // Rounds to the nearest frame, since a float quotient just under a whole number would
    // otherwise lose one: 0.45 s is 27 frames and 0.1 s is 6.
    for (int frames = int(seconds / kFrame + 0.5f); frames > 0; --frames) scene_.Frame(kFrame);
  }
  NullMixer& mixer() { return static_cast<NullMixer&>(Audio::mixer()); }

  // Declared before the scene so that it is destroyed after it: the sources are gone before the
  // clip directory is removed.
  testing::AudioTestRoot root_;
  Scene scene_;
};

TEST_F(AudioNullMixerTest, ClipLengthIsKnownWithoutADevice) {
  std::shared_ptr<AudioClip> half = AudioClip::Load("Sounds/Half");
  ASSERT_NE(half, nullptr);
  EXPECT_DOUBLE_EQ(half->length(), 0.5);
  // The silent mixer needs only the length, so no samples are decoded.
  EXPECT_EQ(half->samples(), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Half"), half);                   // shared, not loaded twice
  std::shared_ptr<AudioClip> tone = AudioClip::Load("Sounds/Tone");  // found as .ogg
  ASSERT_NE(tone, nullptr);
  EXPECT_NEAR(tone->length(), 0.75, 1e-4);
}

TEST_F(AudioNullMixerTest, PlayEndsAfterTheClipLength) {
  AudioSource& source = Source("Sounds/Half");
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  Run(0.45f);
  EXPECT_TRUE(source.isPlaying());
  // 27 + 6 frames make 0.55 s, past the clip's 0.5 s.
  Run(0.1f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Audio::mixer().activeVoices(), 0);
}

TEST_F(AudioNullMixerTest, LengthCountsUnscaledTime) {
  // A paused game (time scale 0) still lets a sound finish.
  AudioSource& source = Source("Sounds/Half");
  Time::SetTimeScale(0);
  source.Play();
  Run(0.55f);
  EXPECT_FALSE(source.isPlaying());
  // The time scale is global and would carry over into the next test.
  Time::SetTimeScale(1);
}

TEST_F(AudioNullMixerTest, PauseHoldsThePositionAndResumeFinishesTheRest) {
  AudioSource& source = Source("Sounds/Half");
  source.Play();
  Run(0.3f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  // Four times the clip's length passes here, so a pause that let time run on would show.
  Run(2.0f);
  EXPECT_TRUE(source.isPaused());
  EXPECT_NEAR(mixer().Position(source.voice()), 0.3, 1e-3);
  source.Resume();
  EXPECT_TRUE(source.isPlaying());
  Run(0.15f);
  EXPECT_TRUE(source.isPlaying());  // 0.45 s of 0.5 s heard
  Run(0.1f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioNullMixerTest, LoopPlaysOnUntilStopped) {
  AudioSource& music = Source("Music/Loop", true);  // 0.4 s
  music.Play();
  Run(3.1f);
  EXPECT_TRUE(music.isPlaying());
  // Seven whole loops take 2.8 s, which leaves 0.3 s.
  EXPECT_NEAR(mixer().Position(music.voice()), 0.3, 1e-3);  // 3.1 s into 0.4 s loops
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  Run(0.1f);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioNullMixerTest, PlayRestartsFromTheBeginning) {
  AudioSource& source = Source("Sounds/Half");
  source.Play();
  Run(0.4f);
  source.Play();
  Run(0.4f);
  EXPECT_TRUE(source.isPlaying());  // 0.8 s after the first start, 0.4 s after the restart
  // The restart replaces the source's voice instead of adding a second one.
  EXPECT_EQ(Audio::mixer().activeVoices(), 1);
}

TEST_F(AudioNullMixerTest, ManySourcesPlayAtOnceAndEndOnTheirOwn) {
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 100; ++i) {
    sources.push_back(&Source(i % 2 ? "Sounds/Half" : "Sounds/Long"));
    sources.back()->Play();
  }
  EXPECT_EQ(Audio::mixer().activeVoices(), 100);
  Run(1.0f);
  for (size_t i = 0; i < sources.size(); ++i) {
    // Even indexes hold the 5 s clip and odd ones the 0.5 s clip, so after 1 s the 50 even ones
    // are left.
    EXPECT_EQ(sources[i]->isPlaying(), i % 2 == 0) << "source " << i;
  }
  EXPECT_EQ(Audio::mixer().activeVoices(), 50);
}

TEST_F(AudioNullMixerTest, OneShotsOverlapTheSourceClip) {
  AudioSource& source = Source("Sounds/Long");
  source.Play();
  std::shared_ptr<AudioClip> shortClip = AudioClip::Load("Sounds/Short");
  source.PlayOneShot(shortClip);
  source.PlayOneShot(shortClip);
  // One voice for the source's own clip and one for each one-shot. The one-shots last 0.1 s, so
  // after 0.2 s the source's own voice is the one left.
  EXPECT_EQ(Audio::mixer().activeVoices(), 3);
  Run(0.2f);
  EXPECT_EQ(Audio::mixer().activeVoices(), 1);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioNullMixerTest, DeactivatingTheObjectStopsItAndInactiveSourcesDoNotPlay) {
  AudioSource& source = Source("Sounds/Long");
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // Playing on an inactive object is ignored, so it takes up no voice.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Audio::mixer().activeVoices(), 0);
}

TEST_F(AudioNullMixerTest, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
  // Created inactive so that the clip and `playOnAwake` are set before the activation that reads
  // them.
  GameObject& object = scene_.CreateObject("music", nullptr, false);
  AudioSource& music = object.AddComponent<AudioSource>();
  music.SetClip(AudioClip::Load("Music/Loop"));
  music.SetLoop(true);
  music.playOnAwake = true;
  EXPECT_FALSE(music.isPlaying());
  object.SetActive(true);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioNullMixerTest, VolumeIsClampedAndScaledByTheMaster) {
  AudioSource& source = Source("Sounds/Long");
  source.SetVolume(1.7f);
  EXPECT_EQ(source.volume(), 1.0f);
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_FLOAT_EQ(mixer().EffectiveVolume(source.voice()), 0.5f);
  mixer().SetMasterVolume(0.5f);
  // The two volumes multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(mixer().EffectiveVolume(source.voice()), 0.25f);
  source.SetVolume(-3);  // a playing clip follows at once
  EXPECT_EQ(source.volume(), 0.0f);
  EXPECT_EQ(mixer().EffectiveVolume(source.voice()), 0.0f);
}

TEST_F(AudioNullMixerTest, UnknownAndDamagedClipsAreLogged) {
  Log::SetEchoToStderr(false);
  // Cleared so that a line logged by an earlier test cannot satisfy the checks below.
  Log::Clear();
  EXPECT_EQ(AudioClip::Load("Sounds/Nope"), nullptr);
  EXPECT_TRUE(Log::Contains("Sounds/Nope"));
  EXPECT_EQ(AudioClip::Load("Sounds/Broken"), nullptr);
  EXPECT_TRUE(Log::Contains("Broken.wav"));
  Log::SetEchoToStderr(true);
  // A source without a clip stays silent rather than failing.
  AudioSource& source = Source("Sounds/Nope");
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioNullMixerTest, LongClipsStreamOneAtATimeBesideTheEffects) {
  struct Case {
    const char* clip;
    bool streamed;
  };
  // Length decides, not folder or file size: Theme (10 s, 160000 bytes of samples) streams while
  // Long (5 s, 220500 bytes) does not, and neither does the short loop under Music.
  for (const Case& c : {Case{"Music/Theme", true}, Case{"Music/Other", true},
                        Case{"Sounds/Long", false}, Case{"Music/Loop", false}}) {
    auto clip = AudioClip::Load(c.clip);
    ASSERT_NE(clip, nullptr) << c.clip;
    EXPECT_EQ(clip->streamed(), c.streamed) << c.clip;
  }
  AudioSource& theme = Source("Music/Theme", true);
  AudioSource& effect = Source("Sounds/Long");
  theme.Play();
  effect.Play();
  Run(1);
  EXPECT_TRUE(theme.isPlaying());
  // Another stream takes over from the first; the effect plays on.
  AudioSource& other = Source("Music/Other", true);
  other.Play();
  EXPECT_FALSE(theme.isPlaying());
  EXPECT_TRUE(other.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
  // The voices of `other` and `effect`; the replaced stream no longer holds one.
  EXPECT_EQ(mixer().activeVoices(), 2);
}

}  // namespace
}  // namespace engine
