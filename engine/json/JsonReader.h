#pragma once

#include <cstddef>
#include <string_view>

#include "engine/json/JsonParseResult.h"

namespace engine {

/// Parses JSON text into a tree of JsonNode. Never throws and never crashes on bad input: a
/// text that does not parse (including invalid UTF-8, a NUL byte, trailing garbage and nesting
/// deeper than kMaxDepth) gives an error with its position.
class JsonReader {
 public:
  /// Deepest nesting of arrays and objects accepted; deeper input is reported as an error.
  static constexpr std::size_t kMaxDepth = 256;

  static JsonParseResult Parse(std::string_view text);
};

}  // namespace engine
