// levelcheck FILE... [--dialect classic|modern]: prints one line per problem, fails on an error.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/LevelChecker.h"

namespace {

int Usage() {
  std::cerr << "usage: levelcheck FILE... [--dialect classic|modern]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  std::optional<levelcheck::Dialect> dialect;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dialect") {
      if (i + 1 >= argc) return Usage();
      dialect = levelcheck::ParseDialect(argv[++i]);
      if (!dialect) return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) return Usage();

  bool failed = false;
  for (const std::string& file : files) {
    const levelcheck::Report report = levelcheck::LevelChecker::CheckFile(file, dialect);
    for (const std::string& line : report.Lines()) std::cout << line << '\n';
    failed = failed || report.HasErrors();
  }
  return failed ? 1 : 0;
}
