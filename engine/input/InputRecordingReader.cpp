/*
 * Turns the text of a recording into an InputRecording, or into one error message that carries the
 * source name and line number. Parser cuts the text into lines and hands them to ReadLine, which
 * uses header_ and ended_ to decide whether a line is the magic, the seed, a frame or the end.
 * Each frame line starts as a copy of what the previous one leaves in force and then has its
 * fields laid over it. Fail fills result_.error, and the loops watch result_.ok(), so the first
 * fault ends the parse.
 */
#include "engine/input/InputRecordingReader.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/files/TextFile.h"

namespace engine {

namespace {

// Keeps empty pieces and returns at least one piece, even for empty text: "a,,b" gives "a", "" and
// "b". ReadKeys and ReadPointer rely on this, since a doubled or trailing separator then shows up
// as a bad piece. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Dropping the empty pieces lets a line have leading, trailing or repeated spaces, and lets
// callers read words[i].front() without a length check. Tabs do not separate words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::string_view part : Split(line, ' ')) {
    if (!part.empty()) words.push_back(part);
  }
  return words;
}

// Accepts the text only when the number uses up all of it: "12" parses, while "12x", " 12", "+12"
// and a value too large for T give nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// from_chars also accepts "inf" and "nan" for floats, which would otherwise get into frame times
// and pointer positions.
std::optional<float> ParseFinite(std::string_view text) {
  auto value = ParseNumber<float>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<PointerEvent::Phase> ParsePhase(std::string_view text) {
  if (text == "down") return PointerEvent::Phase::Down;
  if (text == "move") return PointerEvent::Phase::Move;
  if (text == "up") return PointerEvent::Phase::Up;
  return std::nullopt;
}

// Which once-only fields a frame line has given so far.
struct FieldsSeen {
  bool dt = false;
  bool held = false;
  bool down = false;
  bool up = false;
};

// Reads the lines of one recording; stops at the first fault.
class Parser {
 public:
  explicit Parser(std::string_view sourceName) : sourceName_(sourceName) {}

  InputRecordingReader::Result Run(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // A file ending in a newline has an empty last piece, which is not a line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Counts from 1 because Fail puts lineNumber_ straight into the message.
    for (lineNumber_ = 1; lineNumber_ <= lines.size() && result_.ok(); ++lineNumber_) {
      std::string_view line = lines[lineNumber_ - 1];
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ReadLine(line);
    }
    // The loop has run off the end here, so an error names the line after the last one. Empty text
    // also lands here, with header_ still 0.
    if (result_.ok() && !ended_) {
      Fail(header_ < 2 ? "the header is incomplete"
                       : "the recording stops before its 'end' line (truncated)");
    }
    // Moves the result out, so a Parser is good for a single Run. The recording holds no views
    // into the text.
    return std::move(result_);
  }

 private:
  void ReadLine(std::string_view line) {
    // Comes before the skipping of blank and comment lines: the magic has to be on the very first
    // line.
    if (header_ == 0) return ReadMagic(Words(line));
    std::vector<std::string_view> words = Words(line);
    // Looks at the first word, not the first character, so an indented # line is skipped too. As
    // this precedes the ended_ test, blank lines and comments may also follow the 'end' line.
    if (words.empty() || words[0].front() == '#') return;
    if (ended_) return Fail("text after the 'end' line");
    if (header_ == 1) return ReadSeed(words);
    if (words[0] == "end") return ReadEnd(words);
    ReadFrame(words);
  }

  void ReadMagic(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || words[0] != InputRecording::kMagic) {
      return Fail("not an input recording (the first line should be '" +
                  std::string(InputRecording::kMagic) + " " +
                  std::to_string(InputRecording::kVersion) + "')");
    }
    auto version = ParseNumber<int>(words[1]);
    if (!version || *version != InputRecording::kVersion) {
      return Fail("unsupported recording version '" + std::string(words[1]) + "'");
    }
    header_ = 1;
  }

  void ReadSeed(const std::vector<std::string_view>& words) {
    // A missing or extra word, a wrong name and a bad number all end in the same nullopt, so one
    // message covers them. The unsigned type makes "-1" a fault.
    auto seed =
        words.size() == 2 && words[0] == "seed" ? ParseNumber<uint64_t>(words[1]) : std::nullopt;
    if (!seed) return Fail("expected 'seed N' with a whole number N");
    result_.recording.seed = *seed;
    header_ = 2;
  }

  void ReadEnd(const std::vector<std::string_view>& words) {
    auto count = words.size() == 2 ? ParseNumber<uint64_t>(words[1]) : std::nullopt;
    if (!count) return Fail("expected 'end N' with the number of frames");
    // The count may exceed the last frame line, since quiet frames have none: 'end 600' after a
    // line for frame 90 means 510 more frames without changes.
    if (*count < lastFrame_) {
      return Fail("'end " + std::to_string(*count) + "' comes after frame " +
                  std::to_string(lastFrame_));
    }
    // Frames without a line repeat an earlier one, so a non-zero count needs at least frame 1.
    // 'end 0' with no frame lines is accepted.
    if (*count > 0 && lastFrame_ == 0) return Fail("frames are counted but none is given");
    result_.recording.frameCount = *count;
    ended_ = true;
  }

  void ReadFrame(const std::vector<std::string_view>& words) {
    auto number = ParseNumber<uint64_t>(words[0]);
    if (!number) return Fail("expected a frame number, found '" + std::string(words[0]) + "'");
    // lastFrame_ starts at 0, so this also turns away frame 0.
    if (*number <= lastFrame_) {
      return Fail("frame " + std::to_string(*number) + " does not come after frame " +
                  std::to_string(lastFrame_));
    }
    if (lastFrame_ == 0 && *number != 1) return Fail("the first frame line must be frame 1");
    // Starts from the previous line's held keys and frame time, so a field left out keeps its
    // value. A line with a number and no fields is valid.
    InputRecording::Change change{*number, Carried()};
    FieldsSeen seen;
    for (size_t i = 1; i < words.size() && result_.ok(); ++i) {
      ReadField(words[i], change.input, seen);
    }
    if (!result_.ok()) return;
    if (lastFrame_ == 0 && !seen.dt) return Fail("the first frame must give its frame time (dt=)");
    // Reached only when every field was good, so `changes` holds no half-read frame, and Carried
    // can build on its last entry.
    result_.recording.changes.push_back(std::move(change));
    lastFrame_ = *number;
  }

  void ReadField(std::string_view word, InputFrame& frame, FieldsSeen& seen) {
    size_t eq = word.find('=');
    if (eq == std::string_view::npos) {
      return Fail("expected name=value, found '" + std::string(word) + "'");
    }
    std::string_view name = word.substr(0, eq);
    std::string_view value = word.substr(eq + 1);
    if (name == "ptr") return ReadPointer(value, frame);
    if (name == "dt" && Once(name, seen.dt)) return ReadFrameTime(value, frame);
    if (name == "held" && Once(name, seen.held)) return ReadKeys(value, true, frame.held);
    if (name == "down" && Once(name, seen.down)) return ReadKeys(value, false, frame.down);
    if (name == "up" && Once(name, seen.up)) return ReadKeys(value, false, frame.up);
    // A repeated field also falls through to here, because Once returned false. The test keeps its
    // "given twice" message from being replaced by "unknown field".
    if (result_.ok()) Fail("unknown field '" + std::string(name) + "'");
  }

  // Marks a field as given; a second time is a fault.
  bool Once(std::string_view name, bool& seen) {
    if (seen) {
      Fail("field '" + std::string(name) + "' given twice");
      return false;
    }
    seen = true;
    return true;
  }

  void ReadFrameTime(std::string_view value, InputFrame& frame) {
    auto dt = ParseFinite(value);
    if (!dt || *dt < 0) return Fail("bad frame time '" + std::string(value) + "'");
    frame.frameTime = *dt;
  }

  void ReadKeys(std::string_view value, bool allowNone, KeySet& keys) {
    // The set may hold keys carried from the previous line, and a field replaces them: after
    // held=Right, held=Space leaves Space alone.
    keys.reset();
    if (allowNone && value == "-") return;
    // "-" is special for `held` only; in down= or up= it is looked up as a key name and fails.
    for (std::string_view name : Split(value, ',')) {
      auto key = KeyFromName(name);
      if (!key) return Fail("unknown key '" + std::string(name) + "'");
      keys.set(KeyIndex(*key));
    }
  }

  void ReadPointer(std::string_view value, InputFrame& frame) {
    std::vector<std::string_view> parts = Split(value, ':');
    // With any other number of parts nothing is parsed and all four values stay empty, so the one
    // test below catches wrong counts and bad values alike.
    bool fourParts = parts.size() == 4;
    auto phase = fourParts ? ParsePhase(parts[0]) : std::nullopt;
    auto id = fourParts ? ParseNumber<int>(parts[1]) : std::nullopt;
    auto x = fourParts ? ParseFinite(parts[2]) : std::nullopt;
    auto y = fourParts ? ParseFinite(parts[3]) : std::nullopt;
    if (!phase || !id || !x || !y) {
      return Fail("bad pointer event '" + std::string(value) + "' (expected phase:id:x:y)");
    }
    frame.pointerEvents.push_back({*phase, *id, {*x, *y}});
  }

  // A frame as it is when nothing changes after the last line read.
  InputFrame Carried() const {
    InputFrame frame;
    if (!result_.recording.changes.empty()) {
      frame.held = result_.recording.changes.back().input.held;
      frame.frameTime = result_.recording.changes.back().input.frameTime;
    }
    return frame;
  }

  // Replaces any earlier message, so callers return right after it. A non-empty error is also what
  // makes result_.ok() false, so the message must not be empty.
  void Fail(const std::string& message) {
    result_.error = std::string(sourceName_) + ":" + std::to_string(lineNumber_) + ": " + message;
  }

  std::string_view sourceName_;
  InputRecordingReader::Result result_;
  size_t lineNumber_ = 0;
  int header_ = 0;  // header lines read so far
  // Number of the last accepted frame line; 0 until there is one.
  uint64_t lastFrame_ = 0;
  bool ended_ = false;
};

}  // namespace

InputRecordingReader::Result InputRecordingReader::Parse(std::string_view text,
                                                         std::string_view sourceName) {
  return Parser(sourceName).Run(text);
}

InputRecordingReader::Result InputRecordingReader::ReadFile(const std::string& path) {
  TextFile::Result read = TextFile::Read(path);
  if (!read.ok()) {
    Result result;
    result.error = path + ":1: the recording " + read.problem;
    return result;
  }
  return Parse(*read.text, path);
}

}  // namespace engine
