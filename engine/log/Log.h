#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogLevel.h"

namespace engine {

/// The debug log: every line goes to stderr (unless switched off) and into an in-memory buffer
/// that tests read. Safe to call from any thread. The buffer keeps only the most recent
/// `kCapacity` lines, so a long run never grows it without bound.
class Log {
 public:
  /// One line of the buffer.
  struct Entry {
    LogLevel level;
    std::string text;
  };

  /// Lines kept in the buffer; older lines are dropped first.
  static constexpr std::size_t kCapacity = 2000;

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  /// Appends one line at the given level.
  static void Write(LogLevel level, std::string_view text);

  /// Whether lines are also printed to stderr (on by default; tests switch it off).
  static void SetEchoToStderr(bool echo);

  /// A copy of the buffered lines, oldest first.
  static std::vector<Entry> Lines();

  /// Whether any buffered line contains `fragment`.
  static bool Contains(std::string_view fragment);

  /// Empties the buffer.
  static void Clear();

  /// How many lines at Warning or Error level were written since the program started (not
  /// reset by Clear): a caller compares two readings to learn whether a step complained.
  static std::size_t ProblemCount();
};

}  // namespace engine
