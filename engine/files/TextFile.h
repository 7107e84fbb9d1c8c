#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Reads a whole file that comes from outside the program (a level, a recording, a resource),
/// so that no path can hang or exhaust it: anything but a regular file (a FIFO, a device, a
/// directory, a socket) is refused before a byte is read and without blocking, and a file
/// larger than the bound is refused without being read.
class TextFile {
 public:
  /// The bound every outside text shares: far beyond any level or recording we make.
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{64} << 20;

  struct Result {
    std::optional<std::string> text;
    /// Why nothing was read ("is not a regular file", ...), empty on success.
    std::string problem;
    bool ok() const { return text.has_value(); }
  };

  static Result Read(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxBytes);
};

}  // namespace engine
