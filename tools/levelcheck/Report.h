#pragma once

#include <string>
#include <vector>

#include "tools/levelcheck/Finding.h"

namespace levelcheck {

/// Everything found in one file, in the order it was found.
class Report {
 public:
  explicit Report(std::string file) : file_(std::move(file)) {}

  void Error(std::string message) { findings_.push_back({Severity::kError, std::move(message)}); }
  void Warning(std::string message) {
    findings_.push_back({Severity::kWarning, std::move(message)});
  }

  const std::string& File() const { return file_; }
  const std::vector<Finding>& Findings() const { return findings_; }
  bool HasErrors() const;
  /// "FILE: error: ..." / "FILE: warning: ..." lines, one per finding.
  std::vector<std::string> Lines() const;

 private:
  std::string file_;
  std::vector<Finding> findings_;
};

}  // namespace levelcheck
