#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfxsynth/Patch.h"

namespace sfxsynth {

/// One note on a channel, placed on the score's step grid.
struct MusicNote {
  std::int64_t startStep = 0;  ///< steps from the start of the loop
  int lengthSteps = 1;         ///< how long the key is held, in steps
  int midi = 60;  ///< pitch as a MIDI-style note number (60 = C4, 69 = A4 = 440 Hz), up to 131

  /// Pitch in Hz, equal temperament around A = 440 Hz.
  double Frequency() const;
};

/// A named patch that channels play their notes with.
struct MusicInstrument {
  std::string name;
  Patch patch;
  /// Fraction of a note's length that the key is held before the release: below 1, repeated
  /// notes stay separate.
  double gate = 0.9;
};

/// One line of the arrangement: a single instrument, its place in the stereo field, an
/// optional echo, and its notes.
struct MusicChannel {
  std::size_t instrument = 0;  ///< index into MusicScore::instruments
  int line = 0;                ///< where the channel starts in its file, for messages
  double pan = 0.0;            ///< -1 = left, 0 = centre, 1 = right
  double gain = 1.0;           ///< level in the mix
  double echoSeconds = 0.0;    ///< delay between repeats; 0 = no echo
  double echoFeedback = 0.0;   ///< level of each repeat relative to the one before
  int bars = 0;
  std::vector<MusicNote> notes;
};

/// A looping piece of music on a grid: `tempo` beats per minute, `beatsPerBar` beats per bar,
/// `stepsPerBeat` steps per beat. Every channel has the same number of bars.
struct MusicScore {
  int tempo = 120;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  double volume = 0.5;     ///< master level, 0..1
  std::uint32_t seed = 1;  ///< seeds every noise note
  std::vector<MusicInstrument> instruments;
  std::vector<MusicChannel> channels;

  /// Bars in the loop.
  int Bars() const { return channels.empty() ? 0 : channels.front().bars; }
  int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
  /// Samples per beat; the parser only accepts tempos that make this whole.
  std::int64_t FramesPerBeat() const;
  /// Samples in one pass of the loop: bars x beats per bar x samples per beat, exactly.
  std::int64_t LoopFrames() const;
  /// First sample of grid step `step` (steps may fall between samples; this rounds down).
  std::int64_t StepFrame(std::int64_t step) const;
};

}  // namespace sfxsynth
