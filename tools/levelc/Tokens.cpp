/*
 * Splits source lines into tokens and converts those tokens to properties and integers, throwing a
 * SourceError that starts with the caller's position when the text doesn't fit.
 */
#include "tools/levelc/Tokens.h"

#include <charconv>

#include "tools/levelc/SourceError.h"

namespace levelc {

std::vector<std::string> Tokenize(std::string_view line, const std::string& where) {
  std::vector<std::string> tokens;
  std::string current;
  bool inToken = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // A quote starts a token even with nothing inside, so "" yields an empty token instead of
      // vanishing.
      inToken = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inToken) tokens.push_back(current);
      current.clear();
      inToken = false;
    } else {
      current += c;
      inToken = true;
    }
  }
  if (quoted) throw SourceError(where + ": unclosed quote");
  if (inToken) tokens.push_back(current);
  return tokens;
}

Properties ReadProperties(const std::vector<std::string>& tokens, size_t first,
                          const std::string& where) {
  Properties properties;
  for (size_t i = first; i < tokens.size(); ++i) {
    // The split is at the first '=': "a=b=c" gives name "a" and value "b=c". The value may be
    // empty, the name may not.
    const size_t equals = tokens[i].find('=');
    if (equals == std::string::npos || equals == 0) {
      throw SourceError(where + ": expected name=value, got \"" + tokens[i] + "\"");
    }
    properties[tokens[i].substr(0, equals)] = tokens[i].substr(equals + 1);
  }
  return properties;
}

int ReadInt(const std::string& token, const std::string& what, const std::string& where) {
  int value = 0;
  const char* end = token.data() + token.size();
  auto [ptr, error] = std::from_chars(token.data(), end, value);
  // "3x" parses as 3 but stops before the end, so it is refused; a number too large for int sets
  // error. "-2" is accepted, "+2" is not.
  if (error != std::errc() || ptr != end) {
    throw SourceError(where + ": " + what + " must be a whole number, got \"" + token + "\"");
  }
  return value;
}

}  // namespace levelc
