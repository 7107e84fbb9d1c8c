// The level checker and the game read files with the same code: whatever the game refuses or
// skips in a file, the checker reports as an error in the same words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/GameMap.h"
#include "tests/support/CaseNames.h"
#include "tests/support/GameHarness.h"
#include "tools/levelcheck/LevelChecker.h"

using testing_support::GameHarness;
using testing_support::ModernLevel;
using testing_support::ObjectLayer;
using testing_support::PointObject;

namespace {

/// What the game logged about `file` while building it, without the file's name.
std::vector<std::string> GameComplaints(GameHarness& harness, const std::string& file) {
  engine::Log::Clear();
  harness.game().StartLevel("classic:" + file);
  std::vector<std::string> complaints;
  for (const auto& line : engine::Log::Lines()) {
    if (line.text.rfind(file + ": ", 0) != 0) continue;
    std::string complaint = line.text.substr(file.size() + 2);
    // The builder's note that follows a refusal, not a reason of its own.
    if (complaint != "no level built.") complaints.push_back(std::move(complaint));
  }
  return complaints;
}

TEST(CheckerAgreement, EveryFaultTheGameFindsTheCheckerReportsInTheSameWords) {
  GameHarness harness;
  const std::filesystem::path folder = std::string(PEPPERLOFT_FIXTURE_DIR) + "/levels_malformed";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().string();
    const std::vector<std::string> complaints = GameComplaints(harness, file);
    const levelcheck::Report report = levelcheck::LevelChecker::CheckFile(entry.path());
    std::vector<std::string> errors;
    for (const levelcheck::Finding& finding : report.Findings()) {
      if (finding.severity == levelcheck::Severity::kError) errors.push_back(finding.message);
    }
    for (const std::string& complaint : complaints) {
      bool reported = false;
      for (const std::string& error : errors)
        reported = reported || error.find(complaint) != std::string::npos;
      EXPECT_TRUE(reported) << file << ": the game says \"" << complaint << "\", the checker "
                            << testing::PrintToString(report.Lines());
    }
    ++files;
  }
  EXPECT_GE(files, 18);
}

/// A Modern level with a start, a finish and the given extra object layers.
std::string ModernLevelWith(const std::vector<std::string>& layers) {
  std::vector<std::string> all = {ObjectLayer("player", {PointObject(32, 160)}),
                                  ObjectLayer("finish", {PointObject(320, 160)})};
  all.insert(all.end(), layers.begin(), layers.end());
  return ModernLevel(12, 8, all);
}

bool Mentions(const levelcheck::Report& report, const std::string& text) {
  for (const levelcheck::Finding& finding : report.Findings()) {
    if (finding.message.find(text) != std::string::npos) return true;
  }
  return false;
}

struct PropertyForm {
  const char* name;
  /// The "properties" member of an "enemies" point, as JSON.
  const char* properties;
  /// Whether it names the saw, for the game and the checker alike.
  bool namesASaw;
};

class CheckerAgreementOnProperties : public ::testing::TestWithParam<PropertyForm> {};

// Both forms Tiled writes (an object of name to value, and its list of {name, type, value}) are
// read by the game and the checker alike; what the game cannot read, neither can the checker.
TEST_P(CheckerAgreementOnProperties, TheCheckerReadsAKindWhereTheGameBuildsIt) {
  GameHarness harness;
  const std::string enemy =
      std::string("{\"x\":96,\"y\":160,\"properties\":") + GetParam().properties + "}";
  const std::filesystem::path file =
      harness.WriteLevel("forms.json", ModernLevelWith({ObjectLayer("enemies", {enemy})}));
  ASSERT_TRUE(harness.game().StartLevel("modern:" + file.string()));
  EXPECT_EQ(harness.Built("Saw").size(), GetParam().namesASaw ? 1u : 0u);
  EXPECT_TRUE(harness.Built("Monster1").empty()) << "the first of two names wins";

  const levelcheck::Report report =
      levelcheck::LevelChecker::CheckFile(file, levelcheck::Dialect::kModern);
  EXPECT_FALSE(report.HasErrors()) << testing::PrintToString(report.Lines());
  EXPECT_EQ(Mentions(report, "builds nothing"), !GetParam().namesASaw)
      << testing::PrintToString(report.Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CheckerAgreementOnProperties,
    ::testing::Values(
        PropertyForm{"object", R"({"1":"saw"})", true},
        PropertyForm{"object_with_a_number_beside", R"({"2":1,"1":"saw"})", true},
        PropertyForm{"list", R"([{"name":"1","type":"string","value":"saw"}])", true},
        PropertyForm{"list_among_others",
                     R"([{"name":"2","type":"int","value":1},{"name":"1","value":"saw"}])", true},
        PropertyForm{"list_first_of_two",
                     R"([{"name":"1","value":"saw"},{"name":"1","value":"worm"}])", true},
        PropertyForm{"list_entry_without_value", R"([{"name":"1","type":"string"}])", false},
        PropertyForm{"list_of_texts", R"(["saw"])", false},
        PropertyForm{"neither_form", R"("saw")", false},
        PropertyForm{"another_case", R"({"1":"Saw"})", false}),
    testing_support::CaseName());

// Pipes named in the list form lead where the game takes the hero: an "enter" pipe with its
// "fall" pipe is no fault for the checker, and the game has the fall pipe to bring him out of.
TEST(CheckerAgreement, PipesInTheListFormPairUpForBoth) {
  GameHarness harness;
  const std::string pipes = ObjectLayer(
      "hidden_bonus_level",
      {R"({"x":96,"y":160,"properties":[{"name":"1","type":"string","value":"enter"}]})",
       R"({"x":256,"y":64,"properties":[{"name":"1","type":"string","value":"fall"}]})"});
  const std::filesystem::path file = harness.WriteLevel("pipes.json", ModernLevelWith({pipes}));
  ASSERT_TRUE(harness.game().StartLevel("modern:" + file.string()));
  ASSERT_NE(harness.map().FallTransform, nullptr);
  EXPECT_NEAR(harness.map().FallTransform->position().x, 2.56f - 0.16f, 1e-4f);

  const levelcheck::Report report =
      levelcheck::LevelChecker::CheckFile(file, levelcheck::Dialect::kModern);
  EXPECT_FALSE(report.HasErrors()) << testing::PrintToString(report.Lines());
}

}  // namespace
