#include "engine/json/JsonReader.h"

#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/json/JsonTreeBuilder.h"

namespace engine {
namespace {

// Walks the text like a plain pointer and tells the builder how far the parser has read.
class TrackedInput {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedInput(const char* position, const char** cursor) : position_(position), cursor_(cursor) {}

  reference operator*() const { return *position_; }
  TrackedInput& operator++() {
    *cursor_ = ++position_;
    return *this;
  }
  TrackedInput operator++(int) {
    TrackedInput before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedInput& other) const { return position_ == other.position_; }

 private:
  const char* position_;
  const char** cursor_;
};

}  // namespace

JsonParseResult JsonReader::Parse(std::string_view text) {
  JsonTreeBuilder builder(text, kMaxDepth);
  // Node offsets are 32-bit; no level file comes near this.
  if (text.size() >= JsonDocument::kNoIndex) {
    builder.Fail("text too large to parse");
    return {JsonNode(), builder.TakeError()};
  }
  try {
    const TrackedInput first(text.data(), builder.Cursor());
    const TrackedInput last(text.data() + text.size(), builder.Cursor());
    if (nlohmann::json::sax_parse(first, last, &builder)) {
      return {JsonNode(builder.TakeDocument(), 0), std::nullopt};
    }
  } catch (const std::exception& exception) {
    builder.Fail(std::string("parse failed: ") + exception.what());
  }
  return {JsonNode(), builder.TakeError()};
}

}  // namespace engine
