#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/input/InputFrame.h"

namespace engine {

/// Writes a recording (format in InputRecording.h) frame by frame as the run goes, so a long
/// run never holds its whole input in memory.
class InputRecordingWriter {
 public:
  /// Writes the header at once; `out` must outlive the writer.
  InputRecordingWriter(std::ostream& out, uint64_t seed);
  InputRecordingWriter(const InputRecordingWriter&) = delete;
  InputRecordingWriter& operator=(const InputRecordingWriter&) = delete;
  /// Finishes the file if Finish was not called.
  ~InputRecordingWriter();

  /// Appends the next frame; writes a line only when something changed.
  void Write(const InputFrame& frame);
  /// Writes the closing `end` line; later writes are ignored.
  void Finish();

  uint64_t framesWritten() const { return frameCount_; }
  /// Whether some line did not reach the stream (a full disk, a size limit).
  bool failed() const { return failed_; }

 private:
  bool NeedsLine(const InputFrame& frame) const;
  void Flush();
  void AppendKeys(std::string_view field, const KeySet& keys, bool writeEmpty);
  void AppendFloat(float value);

  std::ostream& out_;
  std::string line_;
  uint64_t frameCount_ = 0;
  KeySet lastHeld_;
  float lastFrameTime_ = 0;
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace engine
