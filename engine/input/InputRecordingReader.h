#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputRecording.h"

namespace engine {

/// Reads a recording (format in InputRecording.h). A malformed or truncated file gives an error
/// naming the file and line, never a crash.
class InputRecordingReader {
 public:
  struct Result {
    InputRecording recording;
    /// "file:line: what is wrong", or empty when the recording is good.
    std::string error;
    bool ok() const { return error.empty(); }
  };

  /// Parses `text`; `sourceName` (usually the file path) prefixes error messages.
  static Result Parse(std::string_view text, std::string_view sourceName);
  /// Reads and parses the file at `path`.
  static Result ReadFile(const std::string& path);
};

}  // namespace engine
