#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class AudioClip;

/// Decoded samples of one clip, made and owned by the back end that plays them.
class MixerSamples {
 public:
  virtual ~MixerSamples() = default;
};

/// A playing sound: one clip on one voice, until it ends or is stopped.
using VoiceId = uint64_t;
/// No voice: what a source holds before its first Play.
inline constexpr VoiceId kNoVoice = 0;

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

/// The sound back end behind `AudioSource`: the SDL_mixer device, or the null mixer of headless
/// runs that plays nothing but keeps the same state. Voices are never reused: a finished or
/// stopped voice's id stays stopped, even when its channel plays something else.
class Mixer {
 public:
  virtual ~Mixer() = default;

  /// Decodes a sound file for this back end; null when it cannot (the null mixer needs none).
  virtual std::unique_ptr<MixerSamples> Decode(const std::filesystem::path& file) = 0;
  /// Starts `clip` from its beginning; `volume` 0..1. Returns kNoVoice when it cannot play.
  virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  /// Volume 0..1 of a playing or paused voice.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual VoiceState State(VoiceId voice) = 0;
  /// Scales every voice, 0..1 (sound on/off in the settings).
  virtual void SetMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;
  /// Voices playing or paused now.
  virtual int activeVoices() = 0;
  /// True for the null mixer.
  virtual bool silent() const = 0;

 protected:
  /// A fresh id, unique across all mixers of the run (a source may outlive a back-end switch).
  static VoiceId NextSerial() { return ++serial_; }

 private:
  static inline VoiceId serial_ = kNoVoice;
};

}  // namespace engine
