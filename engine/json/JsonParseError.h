#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// Why and where a text did not parse as JSON.
struct JsonParseError {
  /// What went wrong ("syntax error while parsing value - invalid literal", ...).
  std::string message;
  /// 1-based line of the offending byte.
  std::size_t line = 1;
  /// 1-based column of the offending byte, counted in bytes.
  std::size_t column = 1;
  /// 0-based byte offset of the offending byte (the text's length when it ended too early).
  std::size_t offset = 0;

  /// "line L, column C (byte B): message", ready for a log line.
  std::string ToString() const;
};

}  // namespace engine
