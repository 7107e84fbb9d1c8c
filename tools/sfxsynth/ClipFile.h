#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfxsynth {

/// Writes a finished clip's bytes to `path` through a temporary file, so a failed run never
/// leaves a half-written clip behind; missing folders are created. Throws std::runtime_error
/// on failure.
void WriteClipFile(const std::vector<std::uint8_t>& bytes, const std::string& path);

}  // namespace sfxsynth
