// The level checker and the game read files with the same code: whatever the game refuses or
// skips in a file, the checker reports as an error in the same words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "tools/levelcheck/LevelChecker.h"

using testing_support::GameHarness;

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

}  // namespace
