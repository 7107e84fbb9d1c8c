#pragma once

#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

/// The mixer of headless runs: plays nothing, but a voice plays for exactly its clip's length
/// counted in unscaled frame time (`Time::unscaledTime`), pausing holds its position and a
/// looping voice plays on. Tests and the bot see the same states a player would hear.
class NullMixer : public Mixer {
 public:
  std::unique_ptr<MixerSamples> Decode(const std::filesystem::path&) override { return nullptr; }
  VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  VoiceState State(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  float masterVolume() const override { return master_; }
  int activeVoices() override;
  bool silent() const override { return true; }

  /// Seconds into its clip a voice is (for tests); 0 for a stopped voice.
  double Position(VoiceId voice);
  /// The volume a voice would sound with (its own times the master), 0..1.
  float EffectiveVolume(VoiceId voice);

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    double length = 0;
    double position = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool stream = false;
  };

  /// Moves every unpaused voice on by the unscaled time since the last look.
  void CatchUp();
  Voice* Find(VoiceId voice);

  std::vector<Voice> voices_;
  double clock_ = 0;
  float master_ = 1;
};

}  // namespace engine
