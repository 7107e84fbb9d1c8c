/*
 * Turns score text into a MusicScore in a single pass from top to bottom. Each line is dispatched
 * by its key and by the block opened last, so instruments and patterns must be defined above the
 * lines that use them, and the meter must be set before the first bar is measured. Patterns exist
 * only while parsing: playing one copies its notes into the channel, so the finished score holds
 * plain note lists. Checks that need the whole score, such as equal channel lengths, run after the
 * last line.
 */
#include "tools/sfxsynth/MusicScoreParser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>

#include "tools/sfxsynth/AudioBuffer.h"
#include "tools/sfxsynth/PatchReader.h"
#include "tools/sfxsynth/RecipeError.h"
#include "tools/sfxsynth/RecipeLine.h"
#include "tools/sfxsynth/TextFile.h"

namespace sfxsynth {
namespace {

// Lies below the lowest note number, so it cannot be mistaken for a pitch. It equals the failure
// value of ParsePitch, which callers must therefore test for themselves.
constexpr int kRest = -1;
// Note numbers follow MIDI (60 = C4) but run from C0 to B9, above MIDI's top, for hi-hats.
constexpr int kLowestNote = 12;
constexpr int kHighestNote = 131;
constexpr int kMaxRepeats = 64;

/// A note or rest as written in a bar, before it is placed on a channel.
struct WrittenNote {
  int midi = kRest;
  int steps = 1;
};
using WrittenBar = std::vector<WrittenNote>;

// Succeeds only if the number uses up the whole text, so "4x" and an empty text fail. `value` may
// already be overwritten on failure: "4x" stores 4 before returning false.
bool ParseWholeNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "C4", "F#3", "Bb2" -> note number; -1 when the text is no pitch in C0..B9.
int ParsePitch(std::string_view text) {
  static const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                               {'G', 7}, {'A', 9}, {'B', 11}};
  if (text.empty() || !kLetters.contains(text[0])) return -1;
  int semitone = kLetters.at(text[0]);
  text.remove_prefix(1);
  if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
    semitone += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  int octave = 0;
  if (!ParseWholeNumber(text, octave)) return -1;
  // "C4" gives 12 * 5 + 0 = 60 and "Bb2" gives 12 * 3 + 10 = 46. The range is tested after the
  // accidental is applied, so "Cb0", at 11, is refused while "Cb4" is simply 59, the same as B3.
  const int note = 12 * (octave + 1) + semitone;
  return note >= kLowestNote && note <= kHighestNote ? note : -1;
}

// One option of a play line: "x3" repeats, "+5" / "-7" transposes.
bool ReadPlayOption(std::string_view word, int& times, int& transpose) {
  if (word.size() < 2) return false;
  if (word[0] == 'x') {
    return ParseWholeNumber(word.substr(1), times) && times >= 1 && times <= kMaxRepeats;
  }
  // std::from_chars accepts a leading minus but no plus, so the plus is cut off and the minus is
  // left in.
  if (word[0] == '+') return ParseWholeNumber(word.substr(1), transpose);
  return word[0] == '-' && ParseWholeNumber(word, transpose);
}

// Holds the state of one parse: the score so far, the open block and the patterns known by name.
// Keys inside a block apply to the newest instrument, pattern or channel.
class ScoreReader {
 public:
  explicit ScoreReader(std::string_view text) : text_(text) {}

  MusicScore Read(const std::string& source) {
    for (const RecipeLine& line : RecipeLine::Split(text_, source)) ReadLine(line);
    CheckChannels(source);
    // Moves the score out, so a reader is good for one Read.
    return std::move(score_);
  }

 private:
  enum class Block { kHeader, kInstrument, kPattern, kChannel };

  void ReadLine(const RecipeLine& line) {
    const std::string& key = line.Key();
    // Header and block keys are tested before the open block is looked at, so a new block needs no
    // end mark for the one before it.
    if (key == "tempo" || key == "meter" || key == "volume" || key == "seed") {
      ReadHeader(line);
    } else if (key == "instrument") {
      StartInstrument(line);
    } else if (key == "pattern") {
      StartPattern(line);
    } else if (key == "channel") {
      StartChannel(line);
    } else if (block_ == Block::kInstrument) {
      ReadInstrumentKey(line);
    } else if (block_ == Block::kPattern) {
      ReadPatternKey(line);
    } else if (block_ == Block::kChannel) {
      ReadChannelKey(line);
    } else {
      line.Fail("'" + key + "' must follow an instrument, pattern or channel line");
    }
  }

  void ReadHeader(const RecipeLine& line) {
    // Bars are checked and placed with the meter in force when they are read; a later meter line
    // would leave earlier notes on the wrong grid.
    if (block_ != Block::kHeader) {
      line.Fail("'" + line.Key() + "' belongs before the first instrument, pattern or channel");
    }
    if (line.Key() == "tempo") {
      line.ExpectValues(1, 1);
      score_.tempo = static_cast<int>(line.Integer(1, 40, 300));
      // FramesPerBeat divides in integers, so a remainder here would be dropped on every beat and
      // the loop would come out short.
      if ((60 * kSampleRate) % score_.tempo != 0) {
        line.Fail("tempo " + line.Value(1) + " does not give a whole number of samples per beat");
      }
    } else if (line.Key() == "meter") {
      line.ExpectValues(2, 2);
      score_.beatsPerBar = static_cast<int>(line.Integer(1, 1, 16));
      score_.stepsPerBeat = static_cast<int>(line.Integer(2, 1, 16));
    } else if (line.Key() == "volume") {
      line.ExpectValues(1, 1);
      score_.volume = line.Number(1, 0.0, 1.0);
    } else {
      // ReadLine sends only four keys here, so what is left is the seed.
      line.ExpectValues(1, 1);
      score_.seed =
          static_cast<std::uint32_t>(line.Integer(1, 0, std::numeric_limits<std::uint32_t>::max()));
    }
  }

  void StartInstrument(const RecipeLine& line) {
    line.ExpectValues(1, 1);
    if (FindInstrument(line.Value(1))) line.Fail("instrument '" + line.Value(1) + "' exists");
    block_ = Block::kInstrument;
    score_.instruments.emplace_back().name = line.Value(1);
  }

  void StartPattern(const RecipeLine& line) {
    line.ExpectValues(1, 1);
    if (patterns_.contains(line.Value(1))) line.Fail("pattern '" + line.Value(1) + "' exists");
    block_ = Block::kPattern;
    // The subscript creates the empty pattern. std::map does not move its elements on insertion,
    // so the pointer stays good as more patterns are added.
    currentPattern_ = &patterns_[line.Value(1)];
  }

  void StartChannel(const RecipeLine& line) {
    line.ExpectValues(1, 1);
    const auto instrument = FindInstrument(line.Value(1));
    if (!instrument) line.Fail("unknown instrument '" + line.Value(1) + "'");
    block_ = Block::kChannel;
    MusicChannel& channel = score_.channels.emplace_back();
    // Stored as an index because the instrument list may still grow and move its elements.
    channel.instrument = *instrument;
    channel.line = line.Number();
  }

  void ReadInstrumentKey(const RecipeLine& line) {
    MusicInstrument& instrument = score_.instruments.back();
    // Patch keys are offered to PatchReader first; only those it does not take are compared with
    // "gate".
    if (PatchReader::Apply(line, instrument.patch)) return;
    if (line.Key() != "gate") line.Fail("unknown instrument key '" + line.Key() + "'");
    line.ExpectValues(1, 1);
    instrument.gate = line.Number(1, 0.05, 1.0);
  }

  void ReadPatternKey(const RecipeLine& line) {
    if (line.Key() != "bar") line.Fail("a pattern holds only bar lines, not '" + line.Key() + "'");
    currentPattern_->push_back(ReadBar(line));
  }

  void ReadChannelKey(const RecipeLine& line) {
    MusicChannel& channel = score_.channels.back();
    const std::string& key = line.Key();
    if (key == "bar") {
      AppendBar(channel, ReadBar(line), 0, line);
    } else if (key == "play") {
      ReadPlay(line, channel);
    } else if (key == "pan") {
      line.ExpectValues(1, 1);
      channel.pan = line.Number(1, -1.0, 1.0);
    } else if (key == "gain") {
      line.ExpectValues(1, 1);
      channel.gain = line.Number(1, 0.0, 2.0);
    } else if (key == "echo") {
      line.ExpectValues(2, 2);
      // The lower bound keeps a written echo apart from 0, which means none. The cap of 0.9 on
      // feedback makes the renderer's echo loop end, after 43 repeats at most.
      channel.echoSeconds = line.Number(1, 0.01, 2.0);
      channel.echoFeedback = line.Number(2, 0.0, 0.9);
    } else {
      line.Fail("unknown channel key '" + key + "'");
    }
  }

  WrittenBar ReadBar(const RecipeLine& line) const {
    line.ExpectValues(1, std::numeric_limits<std::size_t>::max());
    WrittenBar bar;
    int steps = 0;
    for (std::size_t i = 1; i <= line.ValueCount(); ++i) {
      bar.push_back(ReadNote(line, line.Value(i)));
      steps += bar.back().steps;
    }
    // A bar must be filled exactly, with rests written out: at 3 beats of 4 steps, "C5:4 r:8"
    // makes the 12 steps. A note therefore cannot be held across a bar line.
    if (steps != score_.StepsPerBar()) {
      line.Fail("bar holds " + std::to_string(steps) + " steps; a bar is " +
                std::to_string(score_.StepsPerBar()));
    }
    return bar;
  }

  WrittenNote ReadNote(const RecipeLine& line, const std::string& word) const {
    const auto colon = word.find(':');
    if (colon == std::string::npos) line.Fail("note '" + word + "' needs ':<steps>'");
    const std::string_view pitch = std::string_view(word).substr(0, colon);
    WrittenNote note;
    if (pitch != "r") {
      note.midi = ParsePitch(pitch);
      // Without this test a misspelt pitch would carry the value of kRest and turn into silence.
      if (note.midi < 0) line.Fail("unknown note '" + std::string(pitch) + "'");
    }
    const std::string_view length = std::string_view(word).substr(colon + 1);
    if (!ParseWholeNumber(length, note.steps) || note.steps < 1) {
      line.Fail("note '" + word + "' needs a length of at least one step");
    }
    return note;
  }

  // "play <pattern> [x<times>] [+/-<semitones>]"
  void ReadPlay(const RecipeLine& line, MusicChannel& channel) {
    line.ExpectValues(1, 3);
    const auto found = patterns_.find(line.Value(1));
    if (found == patterns_.end()) line.Fail("unknown pattern '" + line.Value(1) + "'");
    // An empty pattern would add no bars however often it is repeated, so it is reported at the
    // line that plays it.
    if (found->second.empty()) line.Fail("pattern '" + line.Value(1) + "' has no bars");
    int times = 1;
    int transpose = 0;
    // The options may come in either order; if one kind is given twice, the last wins.
    for (std::size_t i = 2; i <= line.ValueCount(); ++i) {
      const std::string& word = line.Value(i);
      if (!ReadPlayOption(word, times, transpose)) {
        line.Fail("'play' expects x<times> or +/-<semitones>, got '" + word + "'");
      }
    }
    for (int repeat = 0; repeat < times; ++repeat) {
      for (const WrittenBar& bar : found->second) AppendBar(channel, bar, transpose, line);
    }
  }

  void AppendBar(MusicChannel& channel, const WrittenBar& bar, int transpose,
                 const RecipeLine& line) const {
    // Bars are all the same length, so the bar count gives the start: with 16 steps per bar, the
    // third bar begins at step 32.
    std::int64_t step = std::int64_t{channel.bars} * score_.StepsPerBar();
    for (const WrittenNote& written : bar) {
      // A rest adds no note and is not transposed; it only moves the position on.
      if (written.midi != kRest) {
        const int midi = written.midi + transpose;
        // Checked again because transposing can push a valid written note out of range: B9 is 131,
        // so "+1" on it fails.
        if (midi < kLowestNote || midi > kHighestNote) {
          line.Fail("transposed note leaves the range C0..B9");
        }
        channel.notes.push_back(MusicNote{step, written.steps, midi});
      }
      step += written.steps;
    }
    ++channel.bars;
  }

  void CheckChannels(const std::string& source) const {
    if (score_.channels.empty()) {
      const int lastLine = RecipeLine::LastLineNumber(text_);
      throw RecipeError(source, lastLine, "the score has no channel");
    }
    // MusicScore::Bars looks at the first channel alone, so a longer channel would wrap over its
    // own start and a shorter one would leave a gap.
    const int bars = score_.channels.front().bars;
    for (const MusicChannel& channel : score_.channels) {
      if (channel.bars == 0) throw RecipeError(source, channel.line, "the channel has no bars");
      if (channel.bars != bars) {
        throw RecipeError(source, channel.line,
                          "the channel has " + std::to_string(channel.bars) +
                              " bars; the first channel has " + std::to_string(bars));
      }
    }
  }

  // Index of the instrument called `name`, or nothing.
  std::optional<std::size_t> FindInstrument(const std::string& name) const {
    const auto& list = score_.instruments;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const MusicInstrument& i) { return i.name == name; });
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
  }

  // A view, not a copy: the text must outlive the reader. It is kept after splitting to find the
  // last line number for the error about a score with no channel.
  std::string_view text_;
  MusicScore score_;
  Block block_ = Block::kHeader;
  std::map<std::string, std::vector<WrittenBar>> patterns_;
  // Null until the first pattern line; read only in a pattern block, which StartPattern opens
  // together with setting this.
  std::vector<WrittenBar>* currentPattern_ = nullptr;
};

}  // namespace

MusicScore MusicScoreParser::Parse(std::string_view text, const std::string& source) {
  return ScoreReader(text).Read(source);
}

MusicScore MusicScoreParser::ParseFile(const std::string& path) {
  // The text read lives until Parse returns, which is long enough, since the score keeps no views
  // into it.
  return Parse(ReadTextFile(path), path);
}

}  // namespace sfxsynth
