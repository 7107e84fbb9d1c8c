#pragma once

#include <string>

namespace levelcheck {

/// How bad a finding is: a warning is printed, an error also fails the check.
enum class Severity { kWarning, kError };

/// One problem found in a level file.
struct Finding {
  Severity severity = Severity::kError;
  /// Human-readable description, without the file name.
  std::string message;
};

}  // namespace levelcheck
