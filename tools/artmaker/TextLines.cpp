/*
 * Loads text files and breaks them into lines and words. ReadTextFile returns the raw bytes,
 * SplitLines cuts them into lines, and Tokenize handles one line at a time, taking the file name
 * and line number only for its error.
 */
#include "tools/artmaker/TextLines.h"

#include <fstream>
#include <sstream>

#include "tools/artmaker/ArtError.h"

namespace artmaker {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The "<=" gives empty text one empty line. It also yields an empty piece after a final newline,
  // which is dropped below.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && IsBlank(line.back())) line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // A final newline does not open another line.
  if (!lines.empty() && lines.back().empty() && !text.empty() && text.back() == '\n') {
    lines.pop_back();
  }
  return lines;
}

std::vector<std::string> Tokenize(const std::string& line, const std::string& fileName,
                                  int lineNumber) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) throw ArtError(fileName, lineNumber, "unterminated quote");
      // The quotes are left out, and "" gives an empty word, so callers can meet empty tokens.
      tokens.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    // A quote is special only at the start of a word; inside one it is an ordinary character.
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    std::string word = line.substr(i, end - i);
    // "#RRGGBB" is a colour, not a comment; a lone '#' or a leading '#' is.
    if (word == "#" || (tokens.empty() && word[0] == '#')) break;
    tokens.push_back(std::move(word));
    i = end;
  }
  return tokens;
}

std::string ReadTextFile(const std::string& path) {
  // Binary mode leaves line endings as they are; SplitLines strips the '\r'.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError("cannot read '" + path + "'");
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace artmaker
