/*
 * Writes a clip under a temporary name beside its target, then renames it, so a failed write
 * leaves an existing clip alone.
 */
#include "tools/sfxsynth/ClipFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace sfxsynth {

void WriteClipFile(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  // A cleaned build tree may have lost the clip folders; make them again.
  const auto folder = std::filesystem::path(path).parent_path();
  // Not looked at: without the folder, the write below fails and throws.
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  const std::string temporary = path + ".partial";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error(path + ": cannot write");
  }
  // The block above has closed the file by now.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error(path + ": cannot write");
  }
}

}  // namespace sfxsynth
