#pragma once

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// A parsed text: nlohmann's own tree, its objects' members in document order (a repeated key
/// stays where it was written; lookups take the last). Each number in the tree is a handle (a
/// number_unsigned) to its record in `numbers`: the value, the value truncated toward zero and
/// the text as written. Not for game code: use JsonNode.
struct JsonDocument {
  nlohmann::ordered_json root;
  std::string numbers;

  struct Number {
    double value = 0.0;
    /// Truncated toward zero, saturated at the int64 range.
    std::int64_t integer = 0;
    std::string_view text;
  };

  /// Keeps a number; the handle the tree holds for it.
  std::uint64_t AddNumber(double value, std::int64_t integer, std::string_view text) {
    const std::uint64_t handle = numbers.size();
    const std::uint64_t length = text.size();
    Append(value);
    Append(integer);
    Append(length);
    numbers.append(text);
    return handle;
  }
  Number NumberAt(std::uint64_t handle) const {
    const char* at = numbers.data() + handle;
    Number number;
    std::uint64_t length = 0;
    std::memcpy(&number.value, at, sizeof number.value);
    std::memcpy(&number.integer, at + 8, sizeof number.integer);
    std::memcpy(&length, at + 16, sizeof length);
    number.text = std::string_view(at + 24, length);
    return number;
  }

 private:
  template <class Field>
  void Append(const Field& field) {
    static_assert(sizeof field == 8);
    numbers.append(reinterpret_cast<const char*>(&field), sizeof field);
  }
};

}  // namespace engine
