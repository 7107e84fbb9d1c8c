/*
 * Formats a parse error as one line, position first, with the message appended unchanged.
 */
#include "engine/json/JsonParseError.h"

namespace engine {

std::string JsonParseError::ToString() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
         std::to_string(offset) + "): " + message;
}

}  // namespace engine
