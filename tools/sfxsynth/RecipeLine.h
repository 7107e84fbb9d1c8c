#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sfxsynth {

/// One meaningful line of a recipe: a key and its values, and where it came from so that
/// every fault can be reported as "file:line: message".
class RecipeLine {
 public:
  RecipeLine(std::string source, int number, std::vector<std::string> words);

  /// Splits recipe text into lines of words separated by spaces or tabs. A word that starts
  /// with '#' begins a comment running to the end of the line ("F#4" stays a word); lines
  /// left empty are dropped.
  static std::vector<RecipeLine> Split(std::string_view text, const std::string& source);

  /// Number of the last line of `text` (at least 1): where faults of the whole file point.
  static int LastLineNumber(std::string_view text);

  const std::string& Key() const { return words_.front(); }
  /// Number of values after the key.
  std::size_t ValueCount() const { return words_.size() - 1; }
  /// The value at `index` (1 = the first after the key).
  const std::string& Value(std::size_t index) const;
  /// The value at `index` as a decimal number inside [min, max].
  double Number(std::size_t index, double min, double max) const;
  /// The value at `index` as a whole number inside [min, max].
  long long Integer(std::size_t index, long long min, long long max) const;
  /// Fails unless the line carries between `min` and `max` values after its key.
  void ExpectValues(std::size_t min, std::size_t max) const;

  int Number() const { return number_; }
  const std::string& Source() const { return source_; }

  /// Throws a RecipeError located at this line.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::string source_;
  int number_;
  std::vector<std::string> words_;
};

}  // namespace sfxsynth
