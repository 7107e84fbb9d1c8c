#pragma once

#include <filesystem>
#include <string>

#include "tools/levelc/LevelSource.h"

namespace levelc {

/// Reads the text form of a level (see content/levels/README.md): directives, legends, tile
/// grids, mark grids and object sections. Throws SourceError with "file:line" on a mistake.
class SourceParser {
 public:
  /// Parses a source file; `include` lines are read relative to its folder.
  static LevelSource ParseFile(const std::filesystem::path& file);

 private:
  enum class Section { kNone, kLegend, kTiles, kMarks, kObjects };

  SourceParser(LevelSource& source, std::filesystem::path folder);

  void ReadFile(const std::filesystem::path& file);
  void ReadLine(const std::string& line, const std::string& where);
  void StartSection(const std::string& header, const std::string& where);
  void ReadDirective(const std::string& line, const std::string& where);
  void ReadObject(const std::string& line, const std::string& where);
  void Finish();

  LevelSource& source_;
  std::filesystem::path folder_;
  Section section_ = Section::kNone;
  std::string sectionName_;
  Grid* grid_ = nullptr;
  bool sawDialect_ = false;
};

}  // namespace levelc
