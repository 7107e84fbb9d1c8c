#pragma once

#include <string>
#include <vector>

#include "tools/artmaker/Palette.h"
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

/// Reads the .sprites text format into a SheetSource. Every fault throws ArtError with the
/// source's file name and the 1-based line it was found on.
class SourceParser {
 public:
  /// `palette` is the shared palette; `color` lines add to a private copy of it.
  SourceParser(const Palette& palette, std::string fileName);

  SheetSource Parse(const std::string& text);

 private:
  struct PendingClip {
    ClipDef clip;
    std::vector<std::string> frameNames;
    int line = 0;
  };

  void ParseDirective(const std::vector<std::string>& tokens);
  void ParseSheet(const std::vector<std::string>& tokens);
  void ParseScaleOrColumns(const std::vector<std::string>& tokens, int& target);
  void ParseColor(const std::vector<std::string>& tokens);
  void ParseSprite(const std::vector<std::string>& tokens);
  void ParseMirror(const std::vector<std::string>& tokens);
  void ParseClip(const std::vector<std::string>& tokens);
  void ReadSpriteRows(SpriteArt& sprite);
  void AddSprite(SpriteArt sprite);
  void ResolveClips();

  void ExpectArgs(const std::vector<std::string>& tokens, std::size_t min, std::size_t max,
                  const char* usage) const;
  int ParseInt(const std::string& word, int min, int max, const char* what) const;
  double ParseDouble(const std::string& word, const char* what) const;
  [[noreturn]] void Fail(const std::string& message) const;

  Palette palette_;
  std::string fileName_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;  ///< index of the next line to read
  int line_ = 0;          ///< 1-based number of the line being parsed
  SheetSource sheet_;
  bool sawSheet_ = false;
  std::vector<PendingClip> clips_;
};

}  // namespace artmaker
