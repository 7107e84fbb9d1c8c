/*
 * Turns a resource path into a shared clip, going through a cache keyed by that path. On a miss,
 * Load finds the file, reads its length from the header, and then either marks the clip as
 * streamed or has the current mixer decode it. Only a clip that passes these steps is cached, so a
 * failed path is searched for again on the next call.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// The transparent comparator std::less<> lets Load look up a string_view without building a string
// first.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  return clips;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, double length,
                     std::unique_ptr<MixerSamples> samples, bool streamed)
    : name_(std::move(name)),
      file_(std::move(file)),
      length_(length),
      samples_(std::move(samples)),
      streamed_(streamed) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::optional<std::filesystem::path> file = Resources::FindFile(path, {".wav", ".ogg"});
  if (!file) {
    Log::Warning("Audio clip '" + std::string(path) + "' not found.");
    return nullptr;
  }
  std::optional<AudioFileInfo> info = AudioFileInfo::Read(*file);
  if (!info) {
    Log::Warning("Audio clip '" + std::string(path) + "': '" + file->string() +
                 "' is not a readable WAV or Ogg Vorbis file.");
    return nullptr;
  }
  Mixer& mixer = Audio::mixer();
  const bool streamed = info->duration() >= kStreamFromSeconds;
  std::unique_ptr<MixerSamples> samples = streamed ? nullptr : mixer.Decode(*file);
  // Missing samples are an error only for a short clip on a mixer that sounds; streamed clips and
  // the silent mixer do without them.
  if (!samples && !streamed && !mixer.silent()) {
    Log::Warning("Audio clip '" + std::string(path) + "' could not be decoded.");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(std::string(path), *file, info->duration(),
                                          std::move(samples), streamed);
  cache.emplace(std::string(path), clip);
  return clip;
}

void AudioClip::ClearCache() {
  Cache().clear();
}

}  // namespace engine
