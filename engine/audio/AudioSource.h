#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays a clip on its object: sound effects, and music with `loop` set. Any number of
/// sources may play at once. Deactivating the object or disabling the source stops it.
class AudioSource : public Component {
 public:
  AudioSource();

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Takes effect at the next Play.
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  /// Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  /// 0..1 (clamped); a playing clip changes at once.
  void SetVolume(float volume);
  /// Plays the clip each time the source becomes active and enabled (music sources).
  bool playOnAwake = false;

  /// Plays the clip from its beginning (restarting it if it plays). Does nothing without a clip
  /// or on an inactive source.
  void Play();
  /// Holds the clip where it is; UnPause continues from there.
  void Pause();
  void UnPause();
  void Resume() { UnPause(); }
  void Stop();
  /// Sounding now: false once the clip has ended, and while paused.
  bool isPlaying() const;
  bool isPaused() const;
  /// The mixer voice of the source's own clip (kNoVoice before the first Play).
  VoiceId voice() const { return voice_; }
  /// Plays `clip` once on a voice of its own, leaving the source's clip playing; `volumeScale`
  /// multiplies the source's volume. Stop also ends these.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  VoiceId voice_ = kNoVoice;
  std::vector<VoiceId> oneShots_;
};

}  // namespace engine
