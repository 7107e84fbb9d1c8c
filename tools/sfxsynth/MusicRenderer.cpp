/*
 * Mixes a score down to one stereo loop. Each channel is rendered on its own into a mono track of
 * the loop's length, note by note, then given its echo, panned and summed into the shared buffer.
 * Notes and echoes alike go through one wrapping add, which is what folds late sound back onto the
 * start.
 */
#include "tools/sfxsynth/MusicRenderer.h"

#include <cmath>
#include <numbers>

#include "tools/sfxsynth/NoiseRandom.h"
#include "tools/sfxsynth/VoiceRenderer.h"

namespace sfxsynth {
namespace {

// Echo repeats quieter than this are left out.
constexpr double kFaintestEcho = 0.01;

using Track = std::vector<double>;

// Adds `samples` into the looping `track` from `start` on, wrapping at its end.
template <typename Samples>
void AddWrapped(Track& track, std::size_t start, const Samples& samples, double gain) {
  // The track must not be empty, or the modulo divides by zero; with no samples frames stays 0.
  // Samples longer than the track go round it more than once.
  const std::size_t length = track.size();
  std::size_t position = start % length;
  for (const auto sample : samples) {
    track[position] += gain * sample;
    if (++position == length) position = 0;
  }
}

Track RenderNotes(const MusicScore& score, std::size_t channelIndex) {
  const MusicChannel& channel = score.channels[channelIndex];
  const MusicInstrument& instrument = score.instruments[channel.instrument];
  const std::uint32_t channelSeed =
      NoiseRandom::Mix(score.seed, static_cast<std::uint32_t>(channelIndex));

  Track track(static_cast<std::size_t>(score.LoopFrames()), 0.0);
  for (std::size_t index = 0; index < channel.notes.size(); ++index) {
    const MusicNote& note = channel.notes[index];
    const std::int64_t start = score.StepFrame(note.startStep);
    // The difference of two rounded grid positions, not a rounded length, so a note ends exactly
    // where the next step begins.
    const std::int64_t held = score.StepFrame(note.startStep + note.lengthSteps) - start;
    const double gate = instrument.gate * static_cast<double>(held) / kSampleRate;
    const auto seed = NoiseRandom::Mix(channelSeed, static_cast<std::uint32_t>(index));
    const auto samples = VoiceRenderer::Render(instrument.patch, note.Frequency(), gate, seed);
    AddWrapped(track, static_cast<std::size_t>(start), samples, 1.0);
  }
  return track;
}

// Each repeat is the dry sound again, later and quieter; all of it wraps with the loop.
Track AddEcho(const Track& dry, const MusicChannel& channel) {
  Track wet = dry;
  if (channel.echoSeconds <= 0.0) return wet;
  double level = channel.echoFeedback;
  // Feedback must stay below 1 for this to end. At 0.5 the levels run 0.5, 0.25 and so on to
  // 0.0156, six repeats, and 0.0078 stops it. Each delay is rounded from the full product, so
  // rounding does not build up over the repeats.
  for (int repeat = 1; level >= kFaintestEcho; ++repeat, level *= channel.echoFeedback) {
    const auto delay =
        static_cast<std::size_t>(std::llround(repeat * channel.echoSeconds * kSampleRate));
    // Reads `dry`, not `wet`, so repeats are not echoed again.
    AddWrapped(wet, delay, dry, level);
  }
  return wet;
}

}  // namespace

AudioBuffer MusicRenderer::Render(const MusicScore& score) {
  const auto frames = static_cast<std::size_t>(score.LoopFrames());
  AudioBuffer buffer;
  buffer.channels = 2;
  buffer.samples.assign(frames * 2, 0.0f);

  for (std::size_t index = 0; index < score.channels.size(); ++index) {
    const MusicChannel& channel = score.channels[index];
    const Track track = AddEcho(RenderNotes(score, index), channel);
    // Constant-power pan: a centred channel is as loud as one panned hard to a side.
    const double angle = (channel.pan + 1.0) * std::numbers::pi / 4.0;
    const double level = channel.gain * score.volume;
    const double left = level * std::cos(angle);
    const double right = level * std::sin(angle);
    for (std::size_t i = 0; i < frames; ++i) {
      // The sum is not limited here; loud mixes can pass 1, and OggWriter clamps them.
      buffer.samples[2 * i] += static_cast<float>(track[i] * left);
      buffer.samples[2 * i + 1] += static_cast<float>(track[i] * right);
    }
  }
  return buffer;
}

}  // namespace sfxsynth
