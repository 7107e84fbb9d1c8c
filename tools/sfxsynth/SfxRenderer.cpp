/*
 * Mixes a recipe in two passes: the first finds where the last voice ends and sizes a silent
 * buffer, the second renders each voice and adds it at its start frame. Both passes use the same
 * Gate, StartFrame and FrameCount, which keeps `start + i` inside the buffer.
 */
#include "tools/sfxsynth/SfxRenderer.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxsynth/NoiseRandom.h"
#include "tools/sfxsynth/VoiceRenderer.h"

namespace sfxsynth {
namespace {

// Seconds the voice is held before its release.
double Gate(const SfxVoice& voice) {
  return voice.patch.attack + voice.patch.decay + voice.hold;
}

std::size_t StartFrame(const SfxVoice& voice) {
  return static_cast<std::size_t>(std::llround(voice.delay * kSampleRate));
}

}  // namespace

AudioBuffer SfxRenderer::Render(const SfxRecipe& recipe) {
  std::size_t frames = 0;
  for (const SfxVoice& voice : recipe.voices) {
    frames =
        std::max(frames, StartFrame(voice) + VoiceRenderer::FrameCount(voice.patch, Gate(voice)));
  }

  AudioBuffer buffer;
  buffer.samples.assign(frames, 0.0f);
  for (std::size_t index = 0; index < recipe.voices.size(); ++index) {
    const SfxVoice& voice = recipe.voices[index];
    const auto seed = NoiseRandom::Mix(recipe.seed, static_cast<std::uint32_t>(index));
    const auto samples = VoiceRenderer::Render(voice.patch, voice.frequency, Gate(voice), seed);
    const std::size_t start = StartFrame(voice);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The sum is not clipped: two voices at 0.8 with volume 0.6 reach 0.96.
      buffer.samples[start + i] += static_cast<float>(samples[i] * recipe.volume);
    }
  }
  return buffer;
}

}  // namespace sfxsynth
