#pragma once

#include <string>
#include <vector>

namespace artmaker {

/// Splits text at '\n', dropping a trailing '\r' and trailing spaces or tabs on each line.
std::vector<std::string> SplitLines(const std::string& text);

/// Splits a directive line into words. "double quotes" keep spaces inside one word; a word
/// that is exactly "#" (or a line starting with '#') begins a comment that runs to the end.
/// Throws ArtError("file:line: ...") on an unterminated quote.
std::vector<std::string> Tokenize(const std::string& line, const std::string& fileName,
                                  int lineNumber);

/// The whole content of a file. Throws ArtError when it cannot be opened.
std::string ReadTextFile(const std::string& path);

}  // namespace artmaker
