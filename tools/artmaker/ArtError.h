#pragma once

#include <stdexcept>
#include <string>

namespace artmaker {

/// A fault in a palette or sprite source; what() reads "file:line: message".
class ArtError : public std::runtime_error {
 public:
  ArtError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
  explicit ArtError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace artmaker
