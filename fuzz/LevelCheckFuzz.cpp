// The level checker: any file gives findings, never a crash or a hang, in both dialects and
// with the reach walk.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/levelcheck/LevelChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("pepperloft-fuzz-check-" + std::to_string(getpid())) /
                                            "level1_1.json";
  static const bool folder = std::filesystem::create_directories(file.parent_path()) || true;
  (void)folder;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (const levelcheck::Dialect dialect :
       {levelcheck::Dialect::kClassic, levelcheck::Dialect::kModern}) {
    (void)levelcheck::LevelChecker::CheckFile(file, dialect, true).Lines();
  }
  return 0;
}
