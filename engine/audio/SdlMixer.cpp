/*
 * Plays clips through SDL_mixer, either as decoded samples on mixer channels or as the single
 * music stream. Open loads the library and opens the device before a mixer exists; later calls
 * reach the library through Mix(). Play returns a voice id and records it in channelVoice_ at the
 * channel's index, or in streamVoice_, and the other methods turn the id back into a channel or
 * the stream. A sound that ends by itself leaves its id recorded, so State asks SDL_mixer whether
 * it still plays.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Samples per mixing buffer: about 23 ms at 44.1 kHz, short enough for jump sounds to feel
// immediate.
constexpr int kBufferSamples = 1024;
constexpr int kInitialChannels = 16;

// The loaded library; only called once Open has loaded it.
const MixerLibrary& Mix() {
  std::string unused;
  return *MixerLibrary::Get(unused);
}

class SdlSamples : public MixerSamples {
 public:
  explicit SdlSamples(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~SdlSamples() override { Mix().FreeChunk(chunk_); }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

// Rounds to the nearest of SDL_mixer's steps, 0 to 128: 0.3 gives 38.4, so 38. The clamp also
// keeps negative values out, which SDL_mixer takes as a query that changes nothing.
int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixer::SdlMixer() : channelVoice_(kInitialChannels, kNoVoice) {}

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error, bool& mustStopAudio) {
  mustStopAudio = false;
  if (!MixerLibrary::Get(error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix().OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
    error = SDL_GetError();
    // SDL's audio is left running here; the flag passes the duty of stopping it to the caller.
    mustStopAudio = true;
    return nullptr;
  }
  // Init returns a bit mask of formats, so only the Ogg bit is tested. Without it the mixer still
  // opens, as other formats can play.
  if ((Mix().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Warning(std::string("Ogg Vorbis decoding unavailable: ") + SDL_GetError());
  }
  std::unique_ptr<SdlMixer> mixer(new SdlMixer());
  // Must match the size the constructor gave channelVoice_, since a channel's number is its index
  // there.
  Mix().AllocateChannels(kInitialChannels);
  return mixer;
}

void SdlMixer::StopFailedStart() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixer::~SdlMixer() {
  // The stream is freed and the channels halted while the device is still open; SDL's audio
  // subsystem goes last because the device depends on it.
  StopStream();
  Mix().HaltChannel(-1);
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerSamples> SdlMixer::Decode(const std::filesystem::path& file) {
  // The final 1 makes LoadWAV_RW close the file stream itself, so nothing is left to close here.
  Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
  if (!chunk) {
    Log::Warning("Cannot decode '" + file.string() + "': " + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlSamples>(chunk);
}

int SdlMixer::PlayOnFreeChannel(const AudioClip& clip, bool loop) {
  auto* samples = dynamic_cast<SdlSamples*>(clip.samples());
  if (!samples) return -1;
  // Channel -1 asks for any free one, a loop count of -1 repeats forever and 0 plays once, and the
  // last -1 sets no time limit.
  int channel = Mix().PlayChannelTimed(-1, samples->chunk(), loop ? -1 : 0, -1);
  if (channel >= 0) return channel;
  // Every channel is busy (playing or paused): double them and try again.
  int count = Mix().AllocateChannels(channelCount() * 2);
  // The first growth takes 16 channels to 32. Existing channels keep their numbers, so the entries
  // already in the table stay valid.
  channelVoice_.resize(static_cast<size_t>(count), kNoVoice);
  return Mix().PlayChannelTimed(-1, samples->chunk(), loop ? -1 : 0, -1);
}

VoiceId SdlMixer::PlayStream(const AudioClip& clip, bool loop, float volume) {
  StopStream();
  stream_ = Mix().LoadMUS(clip.file().string().c_str());
  if (!stream_) {
    Log::Warning("Cannot stream '" + clip.name() + "': " + SDL_GetError());
    return kNoVoice;
  }
  streamVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Set before the music starts, so it does not begin at the previous stream's level.
  ApplyStreamVolume();
  // Music counts times played while channels count repeats, hence 1 here for a single pass and 0
  // in PlayOnFreeChannel.
  if (Mix().PlayMusic(stream_, loop ? -1 : 1) != 0) {
    Log::Warning("Cannot play '" + clip.name() + "': " + SDL_GetError());
    // Frees the music that was loaded but would not start.
    StopStream();
    return kNoVoice;
  }
  streamVoice_ = NextSerial();
  return streamVoice_;
}

void SdlMixer::StopStream() {
  if (!stream_) return;
  Mix().HaltMusic();
  Mix().FreeMusic(stream_);
  stream_ = nullptr;
  // Clearing the id makes IsStream refuse the old voice, so later calls with it cannot touch the
  // next stream.
  streamVoice_ = kNoVoice;
}

// A stream at 0.5 under a master of 0.5 is set to 0.25, which is 32 of 128.
void SdlMixer::ApplyStreamVolume() {
  Mix().VolumeMusic(ToMixVolume(streamVolume_ * master_));
}

VoiceId SdlMixer::Play(const AudioClip& clip, bool loop, float volume) {
  if (clip.streamed()) return PlayStream(clip, loop, volume);
  int channel = PlayOnFreeChannel(clip, loop);
  if (channel < 0) {
    Log::Warning("Cannot play '" + clip.name() + "': " + SDL_GetError());
    return kNoVoice;
  }
  // A channel keeps the volume of its last sound, so it is set for every new one, once the channel
  // is known.
  Mix().Volume(channel, ToMixVolume(volume));
  VoiceId voice = NextSerial();
  // Overwriting the entry retires the id of the sound that used this channel before: ChannelOf no
  // longer finds it and State reports it stopped.
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlMixer::ChannelOf(VoiceId voice) const {
  // Unused channels hold kNoVoice, so without this check the search would return one of them.
  if (voice == kNoVoice) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlMixer::Pause(VoiceId voice) {
  if (IsStream(voice)) return Mix().PauseMusic();
  if (int channel = ChannelOf(voice); channel >= 0) Mix().Pause(channel);
}

void SdlMixer::Resume(VoiceId voice) {
  if (IsStream(voice)) return Mix().ResumeMusic();
  if (int channel = ChannelOf(voice); channel >= 0) Mix().Resume(channel);
}

void SdlMixer::Stop(VoiceId voice) {
  if (IsStream(voice)) return StopStream();
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix().HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
  if (IsStream(voice)) {
    streamVolume_ = std::clamp(volume, 0.0f, 1.0f);
    return ApplyStreamVolume();
  }
  if (int channel = ChannelOf(voice); channel >= 0) Mix().Volume(channel, ToMixVolume(volume));
}

VoiceState SdlMixer::State(VoiceId voice) {
  if (IsStream(voice)) {
    if (Mix().PausedMusic()) return VoiceState::Paused;
    return Mix().PlayingMusic() ? VoiceState::Playing : VoiceState::Stopped;
  }
  int channel = ChannelOf(voice);
  if (channel < 0) return VoiceState::Stopped;
  // SDL_mixer counts a paused channel as playing, so ask about the pause first.
  if (Mix().Paused(channel)) return VoiceState::Paused;
  return Mix().Playing(channel) ? VoiceState::Playing : VoiceState::Stopped;
}

void SdlMixer::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  Mix().MasterVolume(ToMixVolume(master_));
  // The library's master volume scales only the channels, so the stream's level has to be worked
  // out again here.
  ApplyStreamVolume();
}

int SdlMixer::activeVoices() {
  // With no stream, streamVoice_ is kNoVoice, which State answers with Stopped; unused channels
  // drop out of the count below in the same way.
  int active = State(streamVoice_) != VoiceState::Stopped ? 1 : 0;
  for (VoiceId voice : channelVoice_) {
    if (State(voice) != VoiceState::Stopped) ++active;
  }
  return active;
}

}  // namespace engine
