#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

/// The real back end on SDL_mixer: one mixer channel per voice. When every channel is busy the
/// channel count doubles, so any number of sources can sound at once. A streamed clip (music)
/// plays as SDL_mixer's music, read from its file as it goes; there is one such stream, so
/// starting another stops the one before.
class SdlMixer : public Mixer {
 public:
  /// Starts SDL audio and opens the device; null with `error` set when that fails. When SDL's
  /// audio started but no device opened, `mustStopAudio` is set: call `StopFailedStart` then
  /// (it may wait a tenth of a second for a driver's device-watching thread).
  static std::unique_ptr<SdlMixer> Open(std::string& error, bool& mustStopAudio);
  static void StopFailedStart();
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;
  /// Stops all sounds and closes the device.
  ~SdlMixer() override;

  std::unique_ptr<MixerSamples> Decode(const std::filesystem::path& file) override;
  VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  VoiceState State(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  float masterVolume() const override { return master_; }
  int activeVoices() override;
  bool silent() const override { return false; }

  /// Mixer channels allocated now.
  int channelCount() const { return static_cast<int>(channelVoice_.size()); }

 private:
  SdlMixer();
  /// The channel playing `voice`, or -1 when it no longer does.
  int ChannelOf(VoiceId voice) const;
  int PlayOnFreeChannel(const AudioClip& clip, bool loop);
  VoiceId PlayStream(const AudioClip& clip, bool loop, float volume);
  void StopStream();
  bool IsStream(VoiceId voice) const { return voice != kNoVoice && voice == streamVoice_; }
  /// The stream's volume with the master volume applied (SDL_mixer keeps them apart).
  void ApplyStreamVolume();

  /// Which voice each channel was last given.
  std::vector<VoiceId> channelVoice_;
  float master_ = 1;
  Mix_Music* stream_ = nullptr;
  VoiceId streamVoice_ = kNoVoice;
  float streamVolume_ = 1;
};

}  // namespace engine
