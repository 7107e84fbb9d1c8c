#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelc {

/// Splits at blanks; a double-quoted stretch (`Content="two words"`) stays in one token, with
/// the quotes removed. Throws SourceError on an unclosed quote.
std::vector<std::string> Tokenize(std::string_view line, const std::string& where);

/// Reads `name=value` tokens into properties. Throws SourceError on a token without "=".
Properties ReadProperties(const std::vector<std::string>& tokens, size_t first,
                          const std::string& where);

/// A whole decimal number, or a SourceError naming `what`.
int ReadInt(const std::string& token, const std::string& what, const std::string& where);

}  // namespace levelc
