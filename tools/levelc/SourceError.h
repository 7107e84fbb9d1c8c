#pragma once

#include <stdexcept>
#include <string>

namespace levelc {

/// A mistake in a level source, with the place it was found ("file:line: what").
class SourceError : public std::runtime_error {
 public:
  explicit SourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace levelc
