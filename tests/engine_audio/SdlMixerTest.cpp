#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestRoot.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The real back end, on SDL's dummy audio driver unless the environment names another: it
// mixes in real time without a sound card.
class AudioSdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Audio::Init(false);
    mixer_ = dynamic_cast<SdlMixer*>(&Audio::mixer());
    if (!mixer_) GTEST_SKIP() << "no SDL audio device, not even the dummy one";
  }
  void TearDown() override { Audio::Shutdown(); }

  AudioSource& Source(const char* clip) {
    AudioSource& source = scene_.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load(clip));
    return source;
  }

  testing::AudioTestRoot root_;
  Scene scene_;
  SdlMixer* mixer_ = nullptr;
};

TEST_F(AudioSdlMixerTest, ChannelsGrowWhenAllAreBusy) {
  int initial = mixer_->channelCount();
  std::vector<AudioSource*> sources;
  for (int i = 0; i < initial * 3; ++i) {
    sources.push_back(&Source("Sounds/Long"));
    sources.back()->Play();
  }
  EXPECT_GE(mixer_->channelCount(), initial * 3);
  for (AudioSource* source : sources) EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(mixer_->activeVoices(), initial * 3);
}

TEST_F(AudioSdlMixerTest, PauseResumeAndStop) {
  AudioSource& source = Source("Sounds/Long");
  ASSERT_NE(source.clip(), nullptr);
  EXPECT_NE(source.clip()->samples(), nullptr);
  source.Play();
  source.Pause();
  EXPECT_TRUE(source.isPaused());
  EXPECT_FALSE(source.isPlaying());
  source.Resume();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioSdlMixerTest, AFinishedVoiceStaysStoppedWhenItsChannelIsReused) {
  AudioSource& blip = Source("Sounds/Short");  // 0.1 s
  blip.Play();
  // Wait for the device to play it out (generously: the dummy driver keeps real time).
  for (int waited = 0; blip.isPlaying() && waited < 5000; waited += 10) SDL_Delay(10);
  ASSERT_FALSE(blip.isPlaying());
  std::vector<AudioSource*> others;
  for (int i = 0; i < mixer_->channelCount(); ++i) {
    others.push_back(&Source("Sounds/Long"));
    others.back()->Play();
  }
  EXPECT_FALSE(blip.isPlaying());
}

TEST_F(AudioSdlMixerTest, MusicStreamsFromItsFileOneLoopAtATime) {
  AudioSource& theme = Source("Music/Theme");
  ASSERT_NE(theme.clip(), nullptr);
  EXPECT_TRUE(theme.clip()->streamed());
  EXPECT_EQ(theme.clip()->samples(), nullptr) << "nothing decoded ahead";
  theme.SetLoop(true);
  theme.Play();
  EXPECT_TRUE(theme.isPlaying());
  theme.Pause();
  EXPECT_TRUE(theme.isPaused());
  theme.Resume();
  EXPECT_TRUE(theme.isPlaying());
  AudioSource& effect = Source("Sounds/Long");
  effect.Play();
  EXPECT_EQ(mixer_->activeVoices(), 2);
  // The next loop replaces the first; the effect is untouched.
  AudioSource& other = Source("Music/Other");
  other.Play();
  EXPECT_FALSE(theme.isPlaying());
  EXPECT_TRUE(other.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
  other.Stop();
  EXPECT_FALSE(other.isPlaying());
  EXPECT_EQ(mixer_->activeVoices(), 1);
}

// The device opens on its own thread; a driver that cannot start leaves the null mixer in
// place with a log line, and a later start on a working driver gets the device.
TEST(AudioDeviceStart, FailingDriverGivesTheSilentMixerThenAWorkingOneTheDevice) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = before ? before : "";
  Log::Clear();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio::Init(false);
  EXPECT_TRUE(Audio::silent());
  EXPECT_TRUE(Log::Contains("Audio device unavailable"));
  setenv("SDL_AUDIODRIVER", previous.empty() ? "dummy" : previous.c_str(), 1);
  Audio::Init(false);
  const bool opened = dynamic_cast<SdlMixer*>(&Audio::mixer()) != nullptr;
  Audio::Shutdown();
  if (previous.empty()) unsetenv("SDL_AUDIODRIVER");
  if (!opened) GTEST_SKIP() << "no SDL audio device, not even the dummy one";
}

}  // namespace
}  // namespace engine
