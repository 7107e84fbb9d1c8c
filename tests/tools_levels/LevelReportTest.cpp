// The level report tool on two fixture levels: what it counts in each, the report section it
// writes into a README, the bot's times and the contact sheet it draws; which levels the sheet
// shows for any choice of files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "tests/support/TempFolder.h"
#include "tools/artmaker/PngCodec.h"
#include "tools/levelreport/LevelStats.h"
#include "tools/levelreport/ReportTable.h"
#include "tools/levelreport/SheetChoice.h"

using engine::testing::TempFolder;

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(PEPPERLOFT_FIXTURE_DIR) / "levelreport";

const std::filesystem::path kAssets = PEPPERLOFT_ASSET_DIR;

// A contact sheet's cells: the screenshot at half size and a 4-pixel gap around each.
constexpr int kSheetCellWidth = 1280 / 2 + 4;
constexpr int kSheetEdge = 4;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Expected {
  const char* level;
  int columns, enemies, hazards, gaps, widestGap, hidden;
  bool boss;
  double difficulty;
};

// Counted by hand from the fixtures' sources (tests/fixtures/levelreport/README.md).
TEST(LevelReport, CountsWhatEachFixtureHolds) {
  const Expected cases[] = {
      // (3 enemies + 2 gaps x 2 + widest 3) per 100 of 48 columns.
      {"report_field", 48, 3, 0, 2, 3, 2, false, 1000.0 / 48},
      // The hanging wall is no floor, the lava is a gap: (1 + 4 x 1.5 + 2 + 4 + 5) per 40.
      {"report_keep", 40, 1, 4, 1, 4, 0, true, 45.0},
  };
  for (const Expected& c : cases) {
    const engine::JsonParseResult map =
        engine::JsonReader::Parse(ReadAll(kFixtures / (std::string(c.level) + ".json")));
    ASSERT_TRUE(map.Ok()) << c.level;
    const levelreport::LevelStats stats =
        levelreport::MeasureLevel(map.root, levelcheck::Dialect::kClassic);
    EXPECT_EQ(stats.columns, c.columns) << c.level;
    EXPECT_EQ(stats.enemies, c.enemies) << c.level;
    EXPECT_EQ(stats.hazards, c.hazards) << c.level;
    EXPECT_EQ(stats.gaps, c.gaps) << c.level;
    EXPECT_EQ(stats.widestGap, c.widestGap) << c.level;
    EXPECT_EQ(stats.hidden, c.hidden) << c.level;
    EXPECT_EQ(stats.boss, c.boss) << c.level;
    EXPECT_NEAR(levelreport::Difficulty(stats), c.difficulty, 1e-9) << c.level;
  }
}

struct SectionCase {
  const char* name;
  std::string document;
  std::string expected;
};

TEST(LevelReport, WritesItsSectionBetweenTheMarkersOrAppendsIt) {
  const std::string begin = levelreport::kReportBegin;
  const std::string end = levelreport::kReportEnd;
  const SectionCase cases[] = {
      {"replaced, text around kept", "# Levels\n" + begin + "\nold\n" + end + "\nafter\n",
       "# Levels\n" + begin + "\nNEW\n" + end + "\nafter\n"},
      {"appended to a document without markers", "# Levels\ntext",
       "# Levels\ntext\n\n" + begin + "\nNEW\n" + end + "\n"},
      {"appended when the end marker is missing", begin + "\nold\n",
       begin + "\nold\n\n" + begin + "\nNEW\n" + end + "\n"},
  };
  for (const SectionCase& c : cases) {
    EXPECT_EQ(levelreport::ReplaceReportSection(c.document, "NEW\n"), c.expected) << c.name;
  }
}

// The tool itself: the bot plays both fixtures through the program, the rows land in the
// README's section, and the contact sheet holds one picture per level given.
TEST(LevelReport, ToolWritesTheRowsWithTheBotsTimesAndTheContactSheet) {
  TempFolder folder;
  const std::filesystem::path readme =
      folder.Write("README.md", "# Levels\n" + std::string(levelreport::kReportBegin) + "\n" +
                                    levelreport::kReportEnd + "\nThe end.\n");
  const std::filesystem::path sheet = folder.Path() / "sheet.png";
  const std::string command = std::string("'") + LEVELREPORT_BINARY + "' --readme '" +
                              readme.string() + "' --sheet '" + sheet.string() + "' '" +
                              (kFixtures / "report_field.json").string() + "' '" +
                              (kFixtures / "report_keep.json").string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string text = ReadAll(readme);
  EXPECT_TRUE(text.ends_with(std::string(levelreport::kReportEnd) + "\nThe end.\n")) << text;
  // Each row: the counts, then the bot's time in seconds (a flat 48-column field takes it a
  // few seconds), then the difficulty.
  const std::regex field(
      R"(\| report_field\.json \| 48 \| 3 \| 0 \| 2 \(3\) \| 2 \| (\d+\.\d) \| 20\.8 \|)");
  const std::regex keep(
      R"(\| report_keep\.json \| 40 \| 1 \(boss\) \| 4 \| 1 \(4\) \| 0 \| [^|]+ \| 45\.0 \|)");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(text, match, field)) << text;
  const double seconds = std::stod(match[1]);
  EXPECT_GT(seconds, 3.0);
  EXPECT_LT(seconds, 20.0);
  EXPECT_TRUE(std::regex_search(text, keep)) << text;

  std::ifstream in(sheet, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  const artmaker::Image picture = artmaker::DecodePng(bytes);
  // Two screenshots at half size side by side, with the gaps around them.
  EXPECT_GT(picture.Width(), 2 * picture.Height());
  EXPECT_GT(picture.Height(), 100);
}

struct SheetCase {
  const char* name;
  std::vector<const char*> files;
  /// The files shown, by their place in `files`.
  std::vector<size_t> shown;
};

TEST(LevelReport, TheSheetShowsTheFirstLevelOfEachWorldAndOfEveryTenModernLevels) {
  const SheetCase cases[] = {
      {"Modern only, two tens",
       {"OtherMaps/level7.json", "OtherMaps/level5.json", "OtherMaps/level12.json",
        "OtherMaps/level20.json"},
       {1, 2}},
      {"Modern's last ten", {"OtherMaps/level80.json", "OtherMaps/level71.json"}, {1}},
      {"a Classic world from its third level",
       {"Maps/level2_4.json", "Maps/level2_3.json", "Maps/level3_1.json"},
       {1, 2}},
      {"Troll is one world", {"Maps/level100_4.json", "Maps/level100_2.json"}, {1}},
      {"a file of no shipped name stands for itself",
       {"levels/my_test.json", "levels/other.json", "OtherMaps/level31.json"},
       {0, 1, 2}},
  };
  for (const SheetCase& c : cases) {
    std::vector<std::optional<levelreport::ShippedLevel>> levels;
    for (const char* file : c.files) {
      levelreport::ShippedLevel shipped;
      levels.push_back(levelreport::ParseShippedLevel(file, shipped)
                           ? std::optional<levelreport::ShippedLevel>(shipped)
                           : std::nullopt);
    }
    const std::vector<bool> chosen = levelreport::ChooseSheetLevels(levels);
    std::vector<size_t> shown;
    for (size_t i = 0; i < chosen.size(); ++i) {
      if (chosen[i]) shown.push_back(i);
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }

  // Every shipped level: the eight worlds' x-1, Troll 1, and Modern 1, 11, ... 71.
  std::vector<std::optional<levelreport::ShippedLevel>> all;
  for (const levelreport::ShippedLevel& level : levelreport::FindShippedLevels(kAssets)) {
    all.push_back(level);
  }
  const std::vector<bool> chosen = levelreport::ChooseSheetLevels(all);
  std::vector<std::string> shown;
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (chosen[i]) shown.push_back(all[i]->spec);
  }
  const std::vector<std::string> expected = {
      "classic:1-1", "classic:2-1", "classic:3-1", "classic:4-1", "classic:5-1", "classic:6-1",
      "classic:7-1", "classic:8-1", "troll:1",     "modern:1",    "modern:11",   "modern:21",
      "modern:31",   "modern:41",   "modern:51",   "modern:61",   "modern:71"};
  EXPECT_EQ(shown, expected);
}

int RunShell(const std::string& command) {
  return std::system(command.c_str());
}

// Given only Modern files, the sheet shows one picture per ten; given nothing it can draw, it
// writes no sheet and says why.
TEST(LevelReport, ToolDrawsTheSheetOfAnyChoiceAndSaysWhenThereIsNothingToDraw) {
  TempFolder folder;
  const std::filesystem::path sheet = folder.Path() / "sheet.png";
  const std::filesystem::path errors = folder.Path() / "errors.txt";
  const std::string tool =
      std::string("'") + LEVELREPORT_BINARY + "' --no-bot --sheet '" + sheet.string() + "' ";
  const std::string modern = tool + "'" + (kAssets / "OtherMaps/level7.json").string() + "' '" +
                             (kAssets / "OtherMaps/level5.json").string() + "' '" +
                             (kAssets / "OtherMaps/level12.json").string() + "' > /dev/null";
  ASSERT_EQ(RunShell(modern), 0) << modern;
  std::ifstream in(sheet, std::ios::binary);
  const artmaker::Image picture =
      artmaker::DecodePng({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  EXPECT_EQ(picture.Width(), kSheetEdge + 2 * kSheetCellWidth) << "Modern 5 and Modern 12";
  in.close();
  std::filesystem::remove(sheet);

  const std::filesystem::path notALevel = folder.Write("notes.json", "[1, 2]");
  const std::string nothing =
      tool + "'" + notALevel.string() + "' > /dev/null 2> '" + errors.string() + "'";
  EXPECT_NE(RunShell(nothing), 0) << nothing;
  EXPECT_FALSE(std::filesystem::exists(sheet));
  const std::string said = ReadAll(errors);
  EXPECT_NE(said.find("notes.json: not a level file"), std::string::npos) << said;
  EXPECT_NE(said.find("sheet.png: not written, no level could be drawn on it"), std::string::npos)
      << said;
  EXPECT_EQ(said.find("libpng"), std::string::npos) << said;
}

}  // namespace
