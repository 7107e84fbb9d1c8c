/*
 * Writes a run as recording text, leaving out whatever the reader can carry over from the line
 * before. The constructor puts out the header, Write adds a line for a frame that differs from the
 * last written state, and Finish closes the file with the frame count. What is omitted here must
 * match what InputRecordingReader fills in, so the two have to change together.
 */
#include "engine/input/InputRecordingWriter.h"

#include <charconv>

#include "engine/input/InputRecording.h"

namespace engine {

namespace {
// These words must stay the ones ParsePhase in the reader accepts.
std::string_view PhaseName(PointerEvent::Phase phase) {
  switch (phase) {
    case PointerEvent::Phase::Down:
      return "down";
    case PointerEvent::Phase::Move:
      return "move";
    case PointerEvent::Phase::Up:
      return "up";
  }
  return "down";
}
}  // namespace

InputRecordingWriter::InputRecordingWriter(std::ostream& out, uint64_t seed) : out_(out) {
  out_ << InputRecording::kMagic << ' ' << InputRecording::kVersion << '\n';
  out_ << "seed " << seed << '\n';
  Flush();
}

InputRecordingWriter::~InputRecordingWriter() {
  Finish();
}

// Frame 1 always gets a line, as the reader insists on one with dt=. Transitions and pointer
// events are not carried over, so any of them forces a line.
bool InputRecordingWriter::NeedsLine(const InputFrame& frame) const {
  return frameCount_ == 1 || frame.held != lastHeld_ || frame.down.any() || frame.up.any() ||
         !frame.pointerEvents.empty() || frame.frameTime != lastFrameTime_;
}

void InputRecordingWriter::Write(const InputFrame& frame) {
  if (finished_) return;
  // Counts before the early return, so frames without a line still move the numbering on and are
  // part of the `end` total.
  ++frameCount_;
  if (!NeedsLine(frame)) return;
  line_ = std::to_string(frameCount_);
  if (frameCount_ == 1 || frame.frameTime != lastFrameTime_) {
    line_ += " dt=";
    AppendFloat(frame.frameTime);
  }
  // Frame 1 with no keys writes no held=, since lastHeld_ and the reader both start with none
  // held. Letting go of the last key writes "held=-", as leaving the field out would mean the key
  // is still down.
  if (frame.held != lastHeld_) AppendKeys("held", frame.held, true);
  if (frame.down.any()) AppendKeys("down", frame.down, false);
  if (frame.up.any()) AppendKeys("up", frame.up, false);
  for (const PointerEvent& event : frame.pointerEvents) {
    line_ += " ptr=";
    line_ += PhaseName(event.phase);
    line_ += ':';
    line_ += std::to_string(event.id);
    line_ += ':';
    AppendFloat(event.position.x);
    line_ += ':';
    AppendFloat(event.position.y);
  }
  line_ += '\n';
  out_ << line_;
  // Each line reaches the file at once, so a crashed run still shows its input up to the end.
  Flush();
  lastHeld_ = frame.held;
  lastFrameTime_ = frame.frameTime;
}

void InputRecordingWriter::Finish() {
  if (finished_) return;
  finished_ = true;
  out_ << "end " << frameCount_ << '\n';
  Flush();
}

void InputRecordingWriter::Flush() {
  out_.flush();
  if (!out_) failed_ = true;
}

void InputRecordingWriter::AppendKeys(std::string_view field, const KeySet& keys, bool writeEmpty) {
  line_ += ' ';
  line_ += field;
  line_ += '=';
  if (keys.none() && writeEmpty) {
    line_ += '-';
    return;
  }
  bool first = true;
  // Goes by key index, so the order of names is fixed whatever order the keys were pressed in.
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (!keys.test(i)) continue;
    if (!first) line_ += ',';
    line_ += KeyName(static_cast<Key>(i));
    first = false;
  }
}

void InputRecordingWriter::AppendFloat(float value) {
  // The shortest text that reads back as the same float: replays stay bit-exact.
  char buffer[32];
  // The shortest form of a float is far below 32 characters, so the error code is not looked at.
  // to_chars adds no terminating null, hence the append up to result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  line_.append(buffer, result.ptr);
}

}  // namespace engine
