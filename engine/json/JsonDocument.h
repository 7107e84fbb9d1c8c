#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed text: nlohmann's own tree, its objects' members in document order (a repeated key
/// stays where it was written; lookups take the last). Each number in the tree is a handle (a
/// number_unsigned) to its record in `numbers`: the value, the value truncated toward zero and
/// where its text as written stands in `numberTexts`. Not for game code: use JsonNode.
struct JsonDocument {
  struct Number {
    double value = 0.0;
    /// Truncated toward zero, saturated at the int64 range.
    std::int64_t integer = 0;
    // A number's text is never longer than it was written, so all of them together fit in the
    // text's own bound (under 4 GiB).
    std::uint32_t textAt = 0;
    std::uint32_t textSize = 0;
  };

  nlohmann::ordered_json root;
  std::vector<Number> numbers;
  std::string numberTexts;

  JsonDocument() = default;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;
  ~JsonDocument() { EmptyInnermostFirst(root); }

  /// Room for the numbers of a text of `size` bytes: a level's tile data has about one number
  /// in every four bytes, and no number's text is longer than it was written. Capped, so a huge
  /// text of few numbers costs no memory up front (the largest levels stay under the cap).
  void Reserve(std::size_t size) {
    constexpr std::size_t kMostNumbersReserved = std::size_t{1} << 16;
    numbers.reserve(std::min(size / 4, kMostNumbersReserved));
    numberTexts.reserve(std::min(size, 4 * kMostNumbersReserved));
  }

  /// Keeps a number; the handle the tree holds for it.
  std::uint64_t AddNumber(double value, std::int64_t integer, std::string_view text) {
    numbers.push_back({value, integer, static_cast<std::uint32_t>(numberTexts.size()),
                       static_cast<std::uint32_t>(text.size())});
    numberTexts.append(text);
    return numbers.size() - 1;
  }
  const Number& NumberAt(std::uint64_t handle) const { return numbers[handle]; }
  std::string_view TextOf(const Number& number) const {
    return std::string_view(numberTexts).substr(number.textAt, number.textSize);
  }

 private:
  // nlohmann's own teardown moves every child of a container onto a stack of its own before it
  // destroys them (so no nesting can overflow the call stack); emptying the containers from
  // the innermost out first leaves it nothing to move. The nesting is bounded by the reader, so
  // the recursion is too.
  static void EmptyInnermostFirst(nlohmann::ordered_json& value) {
    if (value.is_array()) {
      auto& elements = value.get_ref<nlohmann::ordered_json::array_t&>();
      for (auto& element : elements) {
        if (element.is_structured()) EmptyInnermostFirst(element);
      }
      elements.clear();
    } else if (value.is_object()) {
      auto& members = value.get_ref<nlohmann::ordered_json::object_t&>();
      for (auto& member : members) {
        if (member.second.is_structured()) EmptyInnermostFirst(member.second);
      }
      members.clear();
    }
  }
};

}  // namespace engine
