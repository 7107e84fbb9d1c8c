#pragma once

#include <stdexcept>
#include <string>

namespace sfxsynth {

/// A fault in a sound recipe or score; what() reads "file:line: message".
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& source, int line, const std::string& message)
      : std::runtime_error(source + ":" + std::to_string(line) + ": " + message), line_(line) {}

  /// The 1-based line the fault was found on.
  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace sfxsynth
