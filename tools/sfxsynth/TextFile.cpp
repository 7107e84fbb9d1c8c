/*
 * Reads a file as raw bytes; binary mode leaves line ends as they are stored.
 */
#include "tools/sfxsynth/TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sfxsynth {

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot open");
  std::ostringstream text;
  // An empty file yields an empty string.
  text << file.rdbuf();
  return text.str();
}

}  // namespace sfxsynth
