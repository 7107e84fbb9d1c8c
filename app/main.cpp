/*
 * Turns the command line into options and runs the program with them; a bad command line ends with
 * code 2 and a help request with 0, before a Program exists.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Program.h"
#include "app/RunStats.h"

int main(int argc, char** argv) {
  app::RunStats::MarkProgramStart();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "pepperloft: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  return app::Program(parsed.options).Run();
}
