/*
 * Cuts recipe text into numbered lines of words and gives checked access to them. Split is the
 * entry point: it drops lines without words, so each line it builds has a key at index 0 and its
 * values from index 1. The accessors convert on demand, and each failed check ends in Fail, which
 * adds the source and line number.
 */
#include "tools/sfxsynth/RecipeLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "tools/sfxsynth/RecipeError.h"

namespace sfxsynth {
namespace {

// Words end at spaces or tabs; a word starting with '#' starts a comment (F#4 is a note).
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    // A carriage return separates words too, so CRLF text leaves no stray character on the last
    // word.
    const std::size_t start = line.find_first_not_of(" \t\r", pos);
    if (start == std::string_view::npos || line[start] == '#') break;
    const std::size_t end = line.find_first_of(" \t\r", start);
    words.emplace_back(line.substr(start, end - start));
    // After the last word `end` may be npos; substr then stops at the end of the line and the loop
    // finishes.
    pos = end;
  }
  return words;
}

std::string FormatRange(double min, double max) {
  std::ostringstream text;
  text << min << ".." << max;
  return text.str();
}

}  // namespace

// `words` must hold at least the key: Key() takes the front, and ValueCount() would wrap around on
// an empty list.
RecipeLine::RecipeLine(std::string source, int number, std::vector<std::string> words)
    : source_(std::move(source)), number_(number), words_(std::move(words)) {}

std::vector<RecipeLine> RecipeLine::Split(std::string_view text, const std::string& source) {
  std::vector<RecipeLine> lines;
  int number = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    // Counted before empty lines are dropped, so the numbers match the file.
    ++number;
    auto words = SplitWords(line);
    if (!words.empty()) lines.emplace_back(source, number, std::move(words));
    pos = end + 1;
  }
  return lines;
}

int RecipeLine::LastLineNumber(std::string_view text) {
  // "a\nb" has one break and "a\nb\n" has two, yet both give 2: a final break starts no new line.
  const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  const bool endsWithBreak = !text.empty() && text.back() == '\n';
  return std::max(1, breaks + (endsWithBreak ? 0 : 1));
}

const std::string& RecipeLine::Value(std::size_t index) const {
  if (index >= words_.size()) Fail("'" + Key() + "' needs more values");
  return words_[index];
}

double RecipeLine::Number(std::size_t index, double min, double max) const {
  const std::string& word = Value(index);
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so "1.5x" is caught by `end`. It also
  // accepts "inf" and "nan", and a NaN would slip through the range comparisons below.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    Fail("'" + Key() + "' expects a number, got '" + word + "'");
  }
  if (value < min || value > max) {
    Fail("'" + Key() + "' value " + word + " is outside " + FormatRange(min, max));
  }
  return value;
}

long long RecipeLine::Integer(std::size_t index, long long min, long long max) const {
  const std::string& word = Value(index);
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // "3.5" fails here, because parsing stops at the point.
  if (error != std::errc() || end != word.data() + word.size()) {
    Fail("'" + Key() + "' expects a whole number, got '" + word + "'");
  }
  if (value < min || value > max) {
    Fail("'" + Key() + "' value " + word + " is outside " + std::to_string(min) + ".." +
         std::to_string(max));
  }
  return value;
}

void RecipeLine::ExpectValues(std::size_t min, std::size_t max) const {
  if (ValueCount() < min) Fail("'" + Key() + "' needs more values");
  if (ValueCount() > max) Fail("'" + Key() + "' has too many values");
}

void RecipeLine::Fail(const std::string& message) const {
  throw RecipeError(source_, number_, message);
}

}  // namespace sfxsynth
