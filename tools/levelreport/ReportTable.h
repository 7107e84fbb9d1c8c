#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelreport/LevelStats.h"

namespace levelreport {

/// One level's line of the report.
struct ReportRow {
  /// The level as --level names it ("classic:2-1"), or its file name.
  std::string name;
  LevelStats stats;
  /// Seconds of game time the bot took to finish it; nothing when it did not finish.
  std::optional<double> botSeconds;
  /// False when the bot was not asked to play (the column then reads "-").
  bool botPlayed = false;
};

/// The report as a Markdown table, one row per level, with the heading line.
std::string FormatTable(const std::vector<ReportRow>& rows);

/// `document` with the text between the report's begin and end markers replaced by `table`;
/// the markers are appended at the end when the document has none yet.
std::string ReplaceReportSection(const std::string& document, const std::string& table);

inline constexpr const char* kReportBegin = "<!-- level report: begin (written by levelreport) -->";
inline constexpr const char* kReportEnd = "<!-- level report: end -->";

}  // namespace levelreport
