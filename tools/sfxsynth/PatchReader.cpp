/*
 * Turns one recipe line into fields of a Patch. A single table maps each key to its reader, and
 * Knows and Apply both search that table, so they agree on what a patch key is. A reader checks
 * how many values the line has, then fetches them by index with a range check; a bad value throws
 * through RecipeLine::Fail. A key given twice overwrites the earlier setting.
 */
#include "tools/sfxsynth/PatchReader.h"

#include <functional>
#include <map>
#include <string>

namespace sfxsynth {
namespace {

// Bounds wide enough for any sound we make and tight enough to catch a slipped digit.
constexpr double kMaxEnvelopeSeconds = 10.0;
constexpr double kMaxSemitones = 96.0;
// Must stay above zero: VoiceRenderer takes a lowpass start of 0 as "no filter", and
// Ramp::Geometric divides by the start.
constexpr double kMinCutoffHz = 20.0;
constexpr double kMaxCutoffHz = 20000.0;

Waveform ReadWave(const RecipeLine& line) {
  static const std::map<std::string, Waveform> kWaves = {
      {"square", Waveform::kSquare}, {"triangle", Waveform::kTriangle}, {"saw", Waveform::kSaw},
      {"sine", Waveform::kSine},     {"noise", Waveform::kNoise},
  };
  line.ExpectValues(1, 1);
  const auto found = kWaves.find(line.Value(1));
  // Fail never returns, so the dereference below is reached only with a match.
  if (found == kWaves.end()) line.Fail("unknown wave '" + line.Value(1) + "'");
  return found->second;
}

// "<start> [<end> <seconds>]": a value that may move over the voice's life.
Ramp ReadRamp(const RecipeLine& line, double min, double max) {
  // Checked apart because the 1 to 3 range below would let two values through.
  if (line.ValueCount() == 2) line.Fail("'" + line.Key() + "' needs an end value and seconds");
  line.ExpectValues(1, 3);
  const double start = line.Number(1, min, max);
  if (line.ValueCount() == 1) return Ramp::Constant(start);
  // The time starts at 0.001 because a Ramp with zero seconds would hold its start and ignore the
  // end value.
  return Ramp{start, line.Number(2, min, max), line.Number(3, 0.001, kMaxEnvelopeSeconds)};
}

double ReadSeconds(const RecipeLine& line) {
  line.ExpectValues(1, 1);
  return line.Number(1, 0.0, kMaxEnvelopeSeconds);
}

void ReadArpeggio(const RecipeLine& line, Patch& patch) {
  const bool loop = line.ValueCount() > 0 && line.Value(line.ValueCount()) == "loop";
  // Counts the step time plus the offsets, without "loop". For "arpeggio 0.05 0 4 7 loop" it is 4,
  // so the offsets are read from indices 2 to 4.
  const std::size_t offsets = line.ValueCount() - (loop ? 1 : 0);
  if (offsets < 2) line.Fail("'arpeggio' needs a step time and at least one semitone offset");
  patch.arpeggioStep = line.Number(1, 0.001, kMaxEnvelopeSeconds);
  patch.arpeggioLoop = loop;
  // A repeated key replaces the earlier offsets instead of adding to them.
  patch.arpeggio.clear();
  for (std::size_t i = 2; i <= offsets; ++i) {
    patch.arpeggio.push_back(line.Number(i, -kMaxSemitones, kMaxSemitones));
  }
}

using KeyReader = std::function<void(const RecipeLine&, Patch&)>;

const std::map<std::string, KeyReader>& KeyReaders() {
  static const std::map<std::string, KeyReader> kReaders = {
      {"wave", [](const RecipeLine& l, Patch& p) { p.wave = ReadWave(l); }},
      {"duty", [](const RecipeLine& l, Patch& p) { p.duty = ReadRamp(l, 0.01, 0.99); }},
      {"attack", [](const RecipeLine& l, Patch& p) { p.attack = ReadSeconds(l); }},
      {"decay", [](const RecipeLine& l, Patch& p) { p.decay = ReadSeconds(l); }},
      {"release", [](const RecipeLine& l, Patch& p) { p.release = ReadSeconds(l); }},
      {"sustain",
       [](const RecipeLine& l, Patch& p) {
         l.ExpectValues(1, 1);
         p.sustain = l.Number(1, 0.0, 1.0);
       }},
      {"slide",
       [](const RecipeLine& l, Patch& p) {
         l.ExpectValues(2, 2);
         // Starts at 0 semitones, so this ramp cannot be evaluated with Ramp::Geometric.
         p.slide = Ramp{0.0, l.Number(1, -kMaxSemitones, kMaxSemitones),
                        l.Number(2, 0.001, kMaxEnvelopeSeconds)};
       }},
      {"arpeggio", ReadArpeggio},
      {"vibrato",
       [](const RecipeLine& l, Patch& p) {
         l.ExpectValues(2, 2);
         p.vibratoDepth = l.Number(1, 0.0, 12.0);
         p.vibratoRate = l.Number(2, 0.0, 50.0);
       }},
      {"lowpass",
       [](const RecipeLine& l, Patch& p) { p.lowpass = ReadRamp(l, kMinCutoffHz, kMaxCutoffHz); }},
      {"gain",
       [](const RecipeLine& l, Patch& p) {
         l.ExpectValues(1, 1);
         p.gain = l.Number(1, 0.0, 2.0);
       }},
  };
  return kReaders;
}

}  // namespace

bool PatchReader::Knows(const std::string& key) {
  return KeyReaders().contains(key);
}

// False leaves the patch untouched, which lets the caller try its own keys next.
bool PatchReader::Apply(const RecipeLine& line, Patch& patch) {
  const auto found = KeyReaders().find(line.Key());
  if (found == KeyReaders().end()) return false;
  found->second(line, patch);
  return true;
}

}  // namespace sfxsynth
