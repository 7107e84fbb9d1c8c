/*
 * Formats the measured levels as a Markdown table and splices that table into a document between
 * two marker lines.
 */
#include "tools/levelreport/ReportTable.h"

#include <cstdio>

namespace levelreport {

namespace {

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string BotColumn(const ReportRow& row) {
  // Tested first, because a row the bot was not asked to play has no seconds either and would read
  // "not finished".
  if (!row.botPlayed) return "-";
  return row.botSeconds ? Fixed(*row.botSeconds) : "not finished";
}

}  // namespace

std::string FormatTable(const std::vector<ReportRow>& rows) {
  std::string table =
      "| Level | Length (cells) | Enemies | Hazards | Gaps (widest) | Hidden | Bot's time (s) | "
      "Difficulty |\n|---|---|---|---|---|---|---|---|\n";
  for (const ReportRow& row : rows) {
    const LevelStats& s = row.stats;
    // The cells must keep the order of the heading above.
    table += "| " + row.name + " | " + std::to_string(s.columns) + " | " +
             std::to_string(s.enemies) + (s.boss ? " (boss)" : "") + " | " +
             std::to_string(s.hazards) + " | " + std::to_string(s.gaps) + " (" +
             std::to_string(s.widestGap) + ") | " + std::to_string(s.hidden) + " | " +
             BotColumn(row) + " | " + Fixed(Difficulty(s)) + " |\n";
  }
  return table;
}

std::string ReplaceReportSection(const std::string& document, const std::string& table) {
  const std::string begin = kReportBegin;
  const std::string end = kReportEnd;
  // The table brings its own closing line break, so the end marker starts a new line.
  const std::string section = begin + "\n" + table + end;
  size_t from = document.find(begin);
  // The end marker counts only after the begin marker; if either is missing, the section is
  // appended.
  size_t to = from == std::string::npos ? std::string::npos : document.find(end, from);
  if (to == std::string::npos) {
    std::string text = document;
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text + "\n" + section + "\n";
  }
  // Both old markers are cut out with the text between them, as the section brings its own.
  return document.substr(0, from) + section + document.substr(to + end.size());
}

}  // namespace levelreport
