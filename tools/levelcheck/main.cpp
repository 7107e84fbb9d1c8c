// levelcheck FILE... [--dialect classic|modern] [--reach]: prints one line per problem, fails on an
// error.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/LevelChecker.h"

namespace {

// 2 marks a bad command line, apart from the 1 main returns for a level with errors.
int Usage() {
  std::cerr << "usage: levelcheck FILE... [--dialect classic|modern] [--reach]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  std::optional<levelcheck::Dialect> dialect;
  bool reach = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dialect") {
      if (i + 1 >= argc) return Usage();
      // Steps past the value, so it is not taken for a file name on the next turn.
      dialect = levelcheck::ParseDialect(argv[++i]);
      if (!dialect) return Usage();
    } else if (arg == "--reach") {
      reach = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) return Usage();

  bool failed = false;
  // Runs after all arguments are read, so an option applies to files named before it too. An error
  // in one file does not stop the others, and warnings alone leave the exit code at 0.
  for (const std::string& file : files) {
    const levelcheck::Report report = levelcheck::LevelChecker::CheckFile(file, dialect, reach);
    for (const std::string& line : report.Lines()) std::cout << line << '\n';
    failed = failed || report.HasErrors();
  }
  return failed ? 1 : 0;
}
