// The checker against one small broken fixture per fault, and the command line's contract.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/JsonReader.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"
#include "tools/levelcheck/JumpReach.h"
#include "tools/levelcheck/LevelChecker.h"

namespace {

using levelcheck::Dialect;
using levelcheck::LevelChecker;
using levelcheck::Severity;

// Pipe targets are looked up next to the level file, so the neighbours in this folder matter:
// levelq99.json must stay absent, and level9_9.json must stay without an out-pipe and otherwise
// free of errors.
const std::filesystem::path kBadLevels =
    std::filesystem::path(PEPPERLOFT_FIXTURE_DIR) / "levels_bad";

// One fixture and the single finding it must give. An empty dialect means that the checker is not
// told which one to use.
struct BrokenLevel {
  const char* file;
  std::optional<Dialect> dialect;
  Severity severity;
  const char* expected;
  /// Also walk the level for the hero's reach.
  bool reach = false;
};

// Prints the file name, so a failure points straight at the fixture.
void PrintTo(const BrokenLevel& level, std::ostream* out) {
  *out << level.file;
}

class LevelToolsCheckerFaults : public testing::TestWithParam<BrokenLevel> {};

// Asks for exactly one finding, so a fixture must be in order apart from its one fault. A new
// check that also fires on some of these files will make their rows fail.
TEST_P(LevelToolsCheckerFaults, ReportsExactlyTheOneFault) {
  const BrokenLevel& level = GetParam();
  const std::filesystem::path file = kBadLevels / level.file;
  const levelcheck::Report report = LevelChecker::CheckFile(file, level.dialect, level.reach);

  // Must stop the test on a wrong count, because front() on an empty list is undefined. The
  // message prints every line of the report, which shows any unexpected finding.
  ASSERT_EQ(report.Findings().size(), 1u) << testing::PrintToString(report.Lines());
  const levelcheck::Finding& finding = report.Findings().front();
  EXPECT_EQ(finding.severity, level.severity);
  // Only part of the message is compared, so the table can leave out how it begins or ends.
  EXPECT_NE(finding.message.find(level.expected), std::string::npos) << finding.message;
  // A report with nothing but a warning must not count as having errors.
  EXPECT_EQ(report.HasErrors(), level.severity == Severity::kError);
  // Searching backwards from position 0 matches only at the start, so the line must begin with the
  // path and a colon.
  EXPECT_EQ(report.Lines().front().rfind(file.string() + ": ", 0), 0u) << report.Lines().front();
}

// Short names that keep the table below readable.
constexpr auto kError = Severity::kError;
constexpr auto kModern = Dialect::kModern;

// Ids start at 1, so on a sheet of 80 tiles 81 is the first one too high, and on the modern sheet
// of 48 it is 49. The modern rows name their dialect outright instead of leaving it to be guessed.
// The rows ending in true ask for the reach walk, which is what reports a finish that cannot be
// reached.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelToolsCheckerFaults,
    testing::Values(
        // The game's own words: the checker reads files with the game's code.
        BrokenLevel{"unparsable.json", {}, kError, "not a level file: line 4, column 9"},
        BrokenLevel{"data_too_short.json", {}, kError, "layer \"Map\" has 11 tiles, expected 12"},
        BrokenLevel{"id_not_whole.json", {}, kError, "not a whole number (2.5) at column 1, row 2"},
        BrokenLevel{"id_as_text.json", {}, kError, "not a whole number (7)"},
        BrokenLevel{"id_beyond_classic_sheet.json",
                    {},
                    kError,
                    "beyond the sheet's 80 tiles (the first 81 at column 2, row 2)"},
        BrokenLevel{"modern_id_beyond_sheet.json", kModern, kError,
                    "beyond the sheet's 48 tiles (the first 49 at column 2, row 2)"},
        BrokenLevel{"pipe_without_level.json", {}, kError, "pipe 0 has no \"Level\" property"},
        BrokenLevel{"pipe_target_missing.json",
                    {},
                    kError,
                    "leads to \"levelq99\" but there is no levelq99.json next to this file"},
        BrokenLevel{"pipe_target_without_out_pipe.json",
                    {},
                    kError,
                    "leads to \"level9_9\", which has no out-pipe"},
        BrokenLevel{"no_hero_start.json", {}, kError, "no hero start (item 45)"},
        BrokenLevel{"no_finish.json",
                    {},
                    kError,
                    "no finish flag (item 31), story key (item 62) or boss (monster 57)"},
        BrokenLevel{"polygon_vertex_not_whole.json",
                    {},
                    kError,
                    "polygon vertex 1 is not a pair of whole numbers"},
        BrokenLevel{"polygon_two_vertices.json", {}, kError, "a polygon needs 3 to 4096 vertices"},
        BrokenLevel{"pipe_without_size.json",
                    {},
                    kError,
                    "rectangle without a positive \"width\" and \"height\""},
        BrokenLevel{"object_without_y.json", {}, kError, "without a numeric \"x\" and \"y\""},
        BrokenLevel{"properties_neither_form.json",
                    {},
                    Severity::kWarning,
                    "\"properties\" is neither an object of name to value nor Tiled's list"},
        BrokenLevel{"unknown_layer.json",
                    {},
                    Severity::kWarning,
                    "layer \"Decor\" is not read by the game"},
        BrokenLevel{"tutorial_without_content.json", {}, kError, "box 0 has no \"Content\" text"},
        BrokenLevel{"levelz01.json", {}, kError, "pipe room has no in-pipe"},
        BrokenLevel{"modern_no_start.json", kModern, kError, "no hero start (\"player\""},
        BrokenLevel{"modern_no_finish.json", kModern, kError, "no finish (\"finish\""},
        BrokenLevel{"modern_physics_without_size.json", kModern, kError,
                    "layer \"physics\": object 0 (id 2): a rectangle without a positive"},
        BrokenLevel{"modern_enter_without_fall.json", kModern, kError,
                    "an \"enter\" pipe but no \"fall\" pipe"},
        BrokenLevel{"modern_sheet_without_png.json", kModern, kError, "names no \".png\" image"},
        // Files that once crashed the checker or hung its reach walk.
        BrokenLevel{"width_overflow.json", {}, kError, "number overflow parsing '1e309'"},
        BrokenLevel{"modern_type_not_text.json", kModern, Severity::kWarning,
                    "layer \"ground\" is not read by the game"},
        BrokenLevel{"modern_image_not_text.json", kModern, kError, "names no \".png\" image"},
        BrokenLevel{"ground_far_outside.json", {}, kError, "the finish cannot be reached", true},
        BrokenLevel{"gap_out_of_reach.json", {}, kError, "the finish cannot be reached", true},
        BrokenLevel{"step_out_of_reach.json", {}, kError, "the finish cannot be reached", true},
        BrokenLevel{"modern_spikes_out_of_reach.json", kModern, kError,
                    "the finish cannot be reached", true}),
    testing_support::PrintedName());

// The same file gives an error in the table above, where reach is on. Finding nothing here shows
// that the fault comes from the walk alone and that the walk is off by default.
TEST(LevelToolsChecker, ReachIsOnlyWalkedWhenAsked) {
  EXPECT_TRUE(LevelChecker::CheckFile(kBadLevels / "gap_out_of_reach.json").Findings().empty());
}

// The stepped simulation stays close to the smooth formulas: rise v²/2g at gravity scale 2.5,
// air time up plus down (scale 3), at the full run speed of 5 units per second.
TEST(LevelToolsChecker, JumpReachAgreesWithTheSmoothFormulas) {
  const levelcheck::JumpReach reach;
  // Gravity times the scale while rising, 24.525. The fall uses scale 3, so the way down is
  // quicker than the way up.
  const double rising = 9.81 * 2.5;
  // The jump starts at 10 units per second, so this is 100 / 49.05, about 2.04 units.
  const double height = 10.0 * 10.0 / (2 * rising);
  // Rising takes 10 / 24.525, about 0.41 s, and falling from the top about 0.37 s, together 0.78
  // s.
  const double airTime = 10.0 / rising + std::sqrt(2 * height / (9.81 * 3.0));
  EXPECT_NEAR(reach.Height(), height, 0.12);
  // At 5 units per second, 0.78 s in the air carries the hero about 3.9 units. The tolerance
  // leaves room for the error that comes from moving in steps.
  EXPECT_NEAR(reach.DistanceAtRise(0), 5.0 * airTime, 0.12);
  // Landing one unit higher cuts the fall short, so less ground is covered. Landing two units
  // lower makes it longer.
  EXPECT_LT(reach.DistanceAtRise(1.0), reach.DistanceAtRise(0));
  EXPECT_GT(reach.DistanceAtRise(-2.0), reach.DistanceAtRise(0));
}

// A file that cannot be found comes back as an ordinary report with one error, not as an
// exception, so callers can treat it like any other faulty level.
TEST(LevelToolsChecker, MissingFileIsAnError) {
  const levelcheck::Report report = LevelChecker::CheckFile(kBadLevels / "no_such_level.json");
  ASSERT_EQ(report.Findings().size(), 1u);
  EXPECT_TRUE(report.HasErrors());
}

// Each case lets one clue decide, in order of strength: the folder first, then the image of the
// tile set.
TEST(LevelToolsChecker, DialectFollowsFolderThenTileSet) {
  const engine::JsonNode modernSheet =
      engine::JsonReader::Parse(R"({"tilesets": [{"image": "tiles_modern.png"}]})").root;
  const engine::JsonNode classicSheet =
      engine::JsonReader::Parse(R"({"tilesets": [{"image": "map2.png"}]})").root;
  // The OtherMaps folder wins even though the tile set is a classic one.
  EXPECT_EQ(levelcheck::GuessDialect("a/OtherMaps/level1.json", classicSheet), kModern);
  // In the Maps folder the modern tile set decides.
  EXPECT_EQ(levelcheck::GuessDialect("a/Maps/level1_1.json", modernSheet), kModern);
  EXPECT_EQ(levelcheck::GuessDialect("a/Maps/level1_1.json", classicSheet), Dialect::kClassic);
  // With neither clue, the answer is classic.
  EXPECT_EQ(levelcheck::GuessDialect("level.json", engine::JsonReader::Parse("{}").root),
            Dialect::kClassic);
}

// The tool's own contract: its exit status and that every line names the file.
int RunTool(const std::string& arguments, const std::filesystem::path& output) {
  // Error output goes to the same file as normal output, and the order matters: the file has to be
  // set before 2>&1 copies it. The shell splits the arguments at spaces, which is how one string
  // can carry two files or an option.
  const std::string command =
      std::string(LEVELCHECK_BINARY) + " " + arguments + " > " + output.string() + " 2>&1";
  // On POSIX, std::system returns a wait status and not the exit code itself, so it has to be
  // unpacked with the macros below.
  const int status = std::system(command.c_str());
  // -1 stands for a command that did not end normally. It equals none of the statuses the test
  // expects, so such a run fails the comparison.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pins down three statuses: 0 for no errors, 1 for a level with an error and 2 for a command line
// the tool does not accept.
TEST(LevelToolsChecker, ToolExitsNonZeroOnlyOnErrors) {
  const engine::testing::TempFolder folder;
  // Each run overwrites this file. It keeps the tool's output out of the test log.
  const std::filesystem::path output = folder / "levelcheck_out";
  const std::string good = (kBadLevels / "level9_9.json").string();
  const std::string warned = (kBadLevels / "unknown_layer.json").string();
  const std::string broken = (kBadLevels / "no_finish.json").string();
  EXPECT_EQ(RunTool(good, output), 0);
  // This fixture gives a warning, and a warning alone must not fail the run.
  EXPECT_EQ(RunTool(warned, output), 0);
  // One faulty file among sound ones is enough for status 1.
  EXPECT_EQ(RunTool(good + " " + broken, output), 1);
  // The level is faulty as well, yet the unknown dialect must give 2, so a wrong option can be
  // told apart from a bad level.
  EXPECT_EQ(RunTool(broken + " --dialect sideways", output), 2);
}

}  // namespace
