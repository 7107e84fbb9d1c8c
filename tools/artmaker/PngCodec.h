#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artmaker/Image.h"

namespace artmaker {

/// Encodes an image as an 8-bit RGBA PNG with fixed settings and no time or text chunks, so
/// the same pixels always give the same bytes. Throws ArtError on a libpng failure.
std::vector<std::uint8_t> EncodePng(const Image& image);

/// Decodes any PNG libpng can read into RGBA. Throws ArtError on malformed data.
Image DecodePng(const std::vector<std::uint8_t>& bytes);

/// Writes bytes to a file, creating its parent folders. Throws ArtError on failure.
void WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace artmaker
