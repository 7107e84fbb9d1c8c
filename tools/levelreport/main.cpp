// levelreport: the level report of content/levels/README.md and the contact sheet of each
// world's first level. Usage in README.md.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/files/TextFile.h"
#include "engine/json/JsonReader.h"
#include "tools/artmaker/ArtError.h"
#include "tools/levelcheck/Dialect.h"
#include "tools/levelreport/ContactSheet.h"
#include "tools/levelreport/LevelStats.h"
#include "tools/levelreport/ProgramRuns.h"
#include "tools/levelreport/ReportTable.h"
#include "tools/levelreport/SheetChoice.h"
#include "tools/levelreport/ShippedLevel.h"

namespace {

// The contact sheet: four pictures to a row, at half the screenshot's size.
constexpr int kSheetColumns = 4;
constexpr int kSheetShrink = 2;

// An empty readme or sheet path means that output was not asked for, and an empty file list means
// all shipped levels.
struct Options {
  std::filesystem::path assets = PEPPERLOFT_ASSET_DIR;
  std::filesystem::path program = PEPPERLOFT_PROGRAM;
  std::filesystem::path readme;
  std::filesystem::path sheet;
  bool bot = true;
  std::vector<std::filesystem::path> files;
};

// One level to report; the file is what gets measured, the spec is what the program is started
// with.
struct Level {
  std::filesystem::path file;
  std::string spec;
  /// The shipped level the file is, or nothing for any other level file.
  std::optional<levelreport::ShippedLevel> shipped;
};

const char* const kUsage =
    "usage: levelreport [--assets DIR] [--program PEPPERLOFT] [--readme FILE] [--sheet FILE.png]\n"
    "                   [--no-bot] [LEVEL.json...]\n";

// An option that needs a value but stands last matches no branch with hasValue and ends in the
// final one, which refuses the command line. Anything else that does not start with "--" is taken
// as a level file.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--no-bot") {
      options.bot = false;
    } else if (arg == "--assets" && hasValue) {
      options.assets = argv[++i];
    } else if (arg == "--program" && hasValue) {
      options.program = argv[++i];
    } else if (arg == "--readme" && hasValue) {
      options.readme = argv[++i];
    } else if (arg == "--sheet" && hasValue) {
      options.sheet = argv[++i];
    } else if (!arg.starts_with("--")) {
      options.files.push_back(arg);
    } else {
      return false;
    }
  }
  return true;
}

// Files named on the command line replace the shipped levels and keep the order they were given
// in.
std::vector<Level> LevelsToReport(const Options& options) {
  std::vector<Level> levels;
  if (options.files.empty()) {
    for (const levelreport::ShippedLevel& shipped :
         levelreport::FindShippedLevels(options.assets)) {
      levels.push_back({shipped.file, shipped.spec, shipped});
    }
    return levels;
  }
  for (const std::filesystem::path& file : options.files) {
    levelreport::ShippedLevel shipped;
    if (levelreport::ParseShippedLevel(file, shipped)) {
      levels.push_back({file, shipped.spec, shipped});
    } else {
      // The absolute path keeps the spec independent of the working directory.
      levels.push_back({file, "classic:" + std::filesystem::absolute(file).string(), {}});
    }
  }
  return levels;
}

// The level file's tree, read as the game reads its levels; nothing (said on stderr) when it
// is no level file.
std::optional<engine::JsonNode> ReadMap(const std::filesystem::path& file) {
  const engine::TextFile::Result read = engine::TextFile::Read(file);
  if (!read.ok()) {
    std::cerr << file.string() << ": " << read.problem << "\n";
    return std::nullopt;
  }
  engine::JsonParseResult parsed = engine::JsonReader::Parse(*read.text);
  // Valid JSON whose root is no object is refused too; there may be no parse error to print then.
  if (!parsed.Ok() || !parsed.root.IsObject()) {
    std::cerr << file.string() << ": not a level file"
              << (parsed.error ? ": " + parsed.error->ToString() : std::string()) << "\n";
    return std::nullopt;
  }
  return parsed.root;
}

// A file that cannot be opened gives an empty text, so a readme that does not exist yet starts out
// with just the report section.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteReadme(const std::filesystem::path& readme, const std::string& table) {
  // The old text must be read before the output stream is opened, because opening it empties the
  // file.
  std::string text = levelreport::ReplaceReportSection(ReadAll(readme), table);
  std::ofstream out(readme);
  out << text;
  if (!out) std::cerr << readme.string() << ": cannot be written\n";
  return static_cast<bool>(out);
}

// The contact sheet of `levels` (those that could be read): a picture of each group's first
// level. A level the program cannot show is left out and said; with no picture at all there
// is no sheet.
bool WriteSheet(const Options& options, const std::vector<Level>& levels,
                levelreport::ProgramRuns& runs, const std::filesystem::path& scratch) {
  std::vector<std::optional<levelreport::ShippedLevel>> shipped;
  // One entry per level, so that chosen[i] speaks of levels[i].
  for (const Level& level : levels) shipped.push_back(level.shipped);
  const std::vector<bool> chosen = levelreport::ChooseSheetLevels(shipped);
  std::vector<std::filesystem::path> pictures;
  bool ok = true;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!chosen[i]) continue;
    // Numbered by the pictures taken so far, so a failed level leaves no hole in the numbering.
    std::filesystem::path picture = scratch / ("shot" + std::to_string(pictures.size()) + ".png");
    if (runs.Screenshot(levels[i].spec, picture)) {
      pictures.push_back(picture);
    } else {
      std::cerr << levels[i].spec << ": no screenshot, left off the contact sheet\n";
      // The remaining levels still get their pictures and the sheet is still written, but the
      // tool's exit code tells of the failure.
      ok = false;
    }
  }
  // WriteContactSheet would throw on an empty list; stopping here gives a message that names the
  // sheet.
  if (pictures.empty()) {
    std::cerr << options.sheet.string() << ": not written, no level could be drawn on it\n";
    return false;
  }
  try {
    levelreport::WriteContactSheet(pictures, kSheetColumns, kSheetShrink, options.sheet);
  } catch (const artmaker::ArtError& error) {
    std::cerr << error.what() << "\n";
    return false;
  }
  return ok;
}

}  // namespace

// Exits with 2 for a wrong command line, 1 when there are no levels or a level, the readme or the
// sheet failed, and 0 otherwise. A bot that does not finish a level is a result for the table, not
// a failure.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  const std::vector<Level> levels = LevelsToReport(options);
  if (levels.empty()) {
    std::cerr << "levelreport: no levels under " << options.assets.string() << "\n";
    return 1;
  }
  // The process id keeps two runs of the tool at the same time out of each other's files.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("levelreport-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  levelreport::ProgramRuns runs(options.program, scratch);
  std::vector<levelreport::ReportRow> rows;
  std::vector<Level> readable;
  bool ok = true;
  for (const Level& level : levels) {
    const std::optional<engine::JsonNode> map = ReadMap(level.file);
    if (!map) {
      ok = false;
      continue;
    }
    // Only levels that could be read are offered to the contact sheet, so an unreadable one cannot
    // stand for its group.
    readable.push_back(level);
    levelreport::ReportRow row;
    row.name = !level.shipped ? level.file.filename().string() : level.spec;
    row.stats = levelreport::MeasureLevel(*map, levelcheck::GuessDialect(level.file, *map));
    row.botPlayed = options.bot;
    if (options.bot) row.botSeconds = runs.BotSeconds(level.spec);
    rows.push_back(row);
  }
  const std::string table = levelreport::FormatTable(rows);
  std::cout << table;
  // The write stands left of "&& ok" so that it happens even after an earlier failure; the other
  // way round it would be skipped.
  if (!options.readme.empty()) ok = WriteReadme(options.readme, table) && ok;
  if (!options.sheet.empty()) ok = WriteSheet(options, readable, runs, scratch) && ok;
  // Has to wait until the sheet is composed, since its pictures lie in this folder.
  std::filesystem::remove_all(scratch);
  return ok ? 0 : 1;
}
