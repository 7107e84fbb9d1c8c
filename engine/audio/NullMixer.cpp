/*
 * Simulates voices without sound: each is a record whose position advances with unscaled time. No
 * timer runs; CatchUp moves the voices on when a method needs them current, and Find calls it
 * first. Finished voices are erased, so an id missing from the list means a stopped voice.
 */
#include "engine/audio/NullMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

void NullMixer::CatchUp() {
  double now = Time::unscaledTimeAsDouble();
  // A new scene restarts the clock; time does not run backwards for the voices.
  double elapsed = std::max(0.0, now - clock_);
  // Stored before the early return, so a clock that went backwards becomes the new starting point.
  clock_ = now;
  if (elapsed == 0) return;
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    voice.position += elapsed;
    if (voice.position < voice.length) continue;
    // A loop keeps its phase: with a length of 2 s, a position of 5 s wraps to 1 s. The length
    // check keeps fmod from dividing by zero, which would give NaN.
    if (voice.loop && voice.length > 0) {
      voice.position = std::fmod(voice.position, voice.length);
    } else if (!voice.loop) {
      voice.id = kNoVoice;  // finished
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.id == kNoVoice; });
}

// The result points into voices_ and holds only until that list next changes.
NullMixer::Voice* NullMixer::Find(VoiceId voice) {
  CatchUp();
  if (voice == kNoVoice) return nullptr;
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

VoiceId NullMixer::Play(const AudioClip& clip, bool loop, float volume) {
  // Time already passed must go to the older voices before the new one joins, or it would start
  // part-way into its clip.
  CatchUp();
  // One stream at a time, as with the sound device.
  if (clip.streamed()) std::erase_if(voices_, [](const Voice& v) { return v.stream; });
  Voice& voice = voices_.emplace_back();
  voice.stream = clip.streamed();
  voice.id = NextSerial();
  voice.length = clip.length();
  voice.loop = loop;
  voice.volume = std::clamp(volume, 0.0f, 1.0f);
  return voice.id;
}

void NullMixer::Pause(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = true;
}

void NullMixer::Resume(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = false;
}

void NullMixer::Stop(VoiceId voice) {
  CatchUp();
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

VoiceState NullMixer::State(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v) return VoiceState::Stopped;
  return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

void NullMixer::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

int NullMixer::activeVoices() {
  CatchUp();
  return static_cast<int>(voices_.size());
}

double NullMixer::Position(VoiceId voice) {
  Voice* v = Find(voice);
  return v ? v->position : 0.0;
}

float NullMixer::EffectiveVolume(VoiceId voice) {
  Voice* v = Find(voice);
  return v ? v->volume * master_ : 0.0f;
}

}  // namespace engine
