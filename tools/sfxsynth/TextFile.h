#pragma once

#include <string>

namespace sfxsynth {

/// The whole content of the file at `path`. Throws std::runtime_error when it cannot be read.
std::string ReadTextFile(const std::string& path);

}  // namespace sfxsynth
