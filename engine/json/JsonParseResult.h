#pragma once

#include <optional>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonParseError.h"

namespace engine {

/// The outcome of JsonReader::Parse: the root node, or (and then an empty root) the error.
struct JsonParseResult {
  JsonNode root;
  std::optional<JsonParseError> error;

  bool Ok() const { return !error.has_value(); }
};

}  // namespace engine
