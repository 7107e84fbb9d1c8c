/*
 * Converts notes to Hz and grid steps to sample positions, in whole numbers.
 */
#include "tools/sfxsynth/MusicScore.h"

#include <cmath>

#include "tools/sfxsynth/AudioBuffer.h"

namespace sfxsynth {

double MusicNote::Frequency() const {
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::int64_t MusicScore::FramesPerBeat() const {
  return std::int64_t{60} * kSampleRate / tempo;
}

std::int64_t MusicScore::LoopFrames() const {
  return std::int64_t{Bars()} * beatsPerBar * FramesPerBeat();
}

std::int64_t MusicScore::StepFrame(std::int64_t step) const {
  // Multiplying first keeps rounding from adding up: with 10 frames per beat and 4 steps, step 3
  // lands on 7, not 6.
  return step * FramesPerBeat() / stepsPerBeat;
}

}  // namespace sfxsynth
