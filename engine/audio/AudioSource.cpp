/*
 * Drives mixer voices for one component: a main voice for the source's own clip, plus a list of
 * one-shot voices. The source holds only voice ids and asks the mixer for their state, so a clip
 * that ends by itself needs no callback here. Disabling or destroying the source stops both kinds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::AudioSource() {
  SetCallbacks(0);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Reaches the main voice only; one-shots keep the volume they started with.
  Audio::mixer().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  Mixer& mixer = Audio::mixer();
  // The old voice must stop before its id is overwritten, or nothing here could stop it later.
  mixer.Stop(voice_);
  voice_ = mixer.Play(*clip_, loop_, volume_);
}

void AudioSource::Pause() {
  Audio::mixer().Pause(voice_);
}

void AudioSource::UnPause() {
  Audio::mixer().Resume(voice_);
}

void AudioSource::Stop() {
  Mixer& mixer = Audio::mixer();
  mixer.Stop(voice_);
  voice_ = kNoVoice;
  for (VoiceId shot : oneShots_) mixer.Stop(shot);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return Audio::mixer().State(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
  return Audio::mixer().State(voice_) == VoiceState::Paused;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  Mixer& mixer = Audio::mixer();
  // Forget the shots that have ended, so a source firing all game long keeps a short list.
  std::erase_if(oneShots_, [&](VoiceId v) { return mixer.State(v) == VoiceState::Stopped; });
  // A source volume of 0.5 with a scale of 0.5 plays at 0.25; scales above 1 count as 1, so a shot
  // is never louder than the source.
  VoiceId shot = mixer.Play(*clip, false, volume_ * std::clamp(volumeScale, 0.0f, 1.0f));
  if (shot != kNoVoice) oneShots_.push_back(shot);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
