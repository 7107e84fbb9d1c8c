/*
 * Sums up the gathered findings: whether an error is among them, and one line of text for each, in
 * the order found.
 */
#include "tools/levelcheck/Report.h"

#include <algorithm>

namespace levelcheck {

bool Report::HasErrors() const {
  return std::any_of(findings_.begin(), findings_.end(),
                     [](const Finding& f) { return f.severity == Severity::kError; });
}

std::vector<std::string> Report::Lines() const {
  std::vector<std::string> lines;
  for (const Finding& f : findings_) {
    const char* level = f.severity == Severity::kError ? "error" : "warning";
    lines.push_back(file_ + ": " + level + ": " + f.message);
  }
  return lines;
}

}  // namespace levelcheck
