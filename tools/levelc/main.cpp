// levelc [--out ROOT] [--check] SOURCE...: compiles level sources into Tiled JSON maps under the
// resource root ROOT (default "assets"); with --check, writes nothing and fails when a committed
// map differs from what its source compiles to.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/SourceError.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool Emit(const levelc::CompiledLevel& level, const std::filesystem::path& root, bool check) {
  const std::filesystem::path target = root / level.output;
  if (check) {
    if (ReadAll(target) == level.text) return true;
    std::cerr << target.string() << ": differs from its source; run levelc\n";
    return false;
  }
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary);
  out << level.text;
  if (!out) {
    std::cerr << target.string() << ": cannot write\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = "assets";
  bool check = false;
  std::vector<std::filesystem::path> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--check") {
      check = true;
    } else {
      sources.emplace_back(arg);
    }
  }
  if (sources.empty()) {
    std::cerr << "usage: levelc [--out ROOT] [--check] SOURCE...\n";
    return 2;
  }
  bool ok = true;
  for (const std::filesystem::path& source : sources) {
    try {
      ok = Emit(levelc::CompileLevel(source), root, check) && ok;
    } catch (const levelc::SourceError& e) {
      std::cerr << e.what() << '\n';
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
