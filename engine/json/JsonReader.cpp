#include "engine/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonDocument.h"

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

// Texts of 4 GiB and more are refused before anything is built; no level file comes near it.
constexpr std::size_t kMaxTextSize = UINT32_MAX - 1;

std::int64_t TruncateToInt64(double value) {
  constexpr double kTwoToThe63 = 9223372036854775808.0;
  if (value >= kTwoToThe63) return INT64_MAX;
  if (value <= -kTwoToThe63) return INT64_MIN;
  return static_cast<std::int64_t>(value);
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 4:
// syntax error ..."; we report the position ourselves, so keep only the reason. Bytes outside
// printable ASCII (the offending input is quoted in it) become '?' to keep log lines clean.
std::string ReasonOf(const char* what) {
  std::string_view text(what);
  if (text.starts_with('[')) {
    const std::size_t close = text.find("] ");
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  if (text.starts_with("parse error")) {
    const std::size_t colon = text.find(": ");
    if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
  }
  std::string reason(text);
  for (char& c : reason) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e) c = '?';
  }
  return reason;
}

JsonParseError ErrorAt(std::string_view text, std::size_t offset, std::string message) {
  JsonParseError error;
  error.message = std::move(message);
  error.offset = offset;
  const std::string_view before = text.substr(0, offset);
  error.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lastNewline = before.rfind('\n');
  error.column = lastNewline == std::string_view::npos ? offset + 1 : offset - lastNewline;
  return error;
}

// Where the first bracket that opens one level deeper than `maxDepth` stands, outside strings.
// Asked only once the parser has read up to it without a fault, so the text before it is sound.
std::size_t OffsetOfTooDeepBracket(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// Receives nlohmann's parse events and puts the values into nlohmann's tree: numbers with their
// text as written (the parser hands floats over with theirs; an integer's decimal text is its
// value, and the only negative zero it reports is "-0"), repeated keys kept in place.
class TreeBuilder {
  using Member = std::pair<std::string, Value>;

 public:
  TreeBuilder(JsonDocument& document, std::size_t maxDepth)
      : document_(document), maxDepth_(maxDepth) {}

  bool tooDeep() const { return tooDeep_; }
  std::optional<std::pair<std::size_t, std::string>>& fault() { return fault_; }

  // Events, named and typed as nlohmann's parser calls them.
  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) {
    if (value == 0) return AddNumber(0.0, 0, "-0");
    return AddInteger(static_cast<double>(value), value, value);
  }
  bool number_unsigned(std::uint64_t value) {
    const auto saturated = static_cast<std::int64_t>(std::min<std::uint64_t>(value, INT64_MAX));
    return AddInteger(static_cast<double>(value), saturated, value);
  }
  bool number_float(double value, const std::string& text) {
    return AddNumber(value, TruncateToInt64(value), text);
  }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Value::binary_t& /*value*/) {
    fault_.emplace(0, "binary values are not JSON");
    return false;
  }
  bool start_object(std::size_t /*elements*/) { return Open(Value::value_t::object); }
  bool key(std::string& value) {
    key_ = std::move(value);
    return true;
  }
  bool end_object() {
    // The members move in at once, into room made for all of them: growing an object member by
    // member would copy each one's value (its key is const, so a member cannot move) every
    // time the members outgrow their room.
    std::vector<Member>& members = pendingMembers_[open_.size() - 1];
    auto& object = open_.back()->get_ref<Value::object_t&>();
    object.reserve(members.size());
    for (Member& member : members)
      object.emplace_back(std::move(member.first), std::move(member.second));
    members.clear();
    return Close();
  }
  bool start_array(std::size_t /*elements*/) { return Open(Value::value_t::array); }
  bool end_array() {
    // As an object's members: one allocation of the right size instead of one per doubling.
    std::vector<Value>& elements = pendingElements_[open_.size() - 1];
    auto& array = open_.back()->get_ref<Value::array_t&>();
    array.reserve(elements.size());
    std::move(elements.begin(), elements.end(), std::back_inserter(array));
    elements.clear();
    return Close();
  }
  bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                   const Value::exception& error) {
    // `position` counts the bytes read including the offending one (and the end of input).
    fault_.emplace(position == 0 ? 0 : position - 1, ReasonOf(error.what()));
    return false;
  }

 private:
  // An integer's text is its decimal value, written straight into the document's texts.
  template <class Integer>
  bool AddInteger(double value, std::int64_t integer, Integer written) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, written).ptr;
    return AddNumber(value, integer, std::string_view(digits, end));
  }

  bool AddNumber(double value, std::int64_t integer, std::string_view text) {
    return Add(document_.AddNumber(value, integer, text));
  }

  // Builds the value in its place: the innermost open container's pending children, or the
  // root.
  template <class Argument>
  Value* Place(Argument&& argument) {
    if (open_.empty()) {
      document_.root = Value(std::forward<Argument>(argument));
      return &document_.root;
    }
    const std::size_t depth = open_.size() - 1;
    if (open_.back()->is_array())
      return &pendingElements_[depth].emplace_back(std::forward<Argument>(argument));
    // Kept as written until the object closes: a repeated key neither moves nor replaces the
    // first one.
    std::vector<Member>& members = pendingMembers_[depth];
    return &members.emplace_back(std::move(key_), Value(std::forward<Argument>(argument))).second;
  }
  template <class Argument>
  bool Add(Argument&& argument) {
    Place(std::forward<Argument>(argument));
    return true;
  }
  bool Open(Value::value_t type) {
    if (open_.size() >= maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(Place(type));
    if (pendingMembers_.size() < open_.size()) {
      pendingMembers_.resize(open_.size());
      pendingElements_.resize(open_.size());
    }
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  JsonDocument& document_;
  std::size_t maxDepth_;
  // The containers being filled, innermost last; each is filled when it closes.
  std::vector<Value*> open_;
  std::string key_;
  // The members of each open object and the elements of each open array so far, by the
  // container's depth; a value placed there stays put while it is open, since its container
  // gains no child meanwhile.
  std::vector<std::vector<Member>> pendingMembers_;
  std::vector<std::vector<Value>> pendingElements_;
  bool tooDeep_ = false;
  std::optional<std::pair<std::size_t, std::string>> fault_;
};

}  // namespace

JsonParseResult JsonReader::Parse(std::string_view text) {
  if (text.size() > kMaxTextSize) return {JsonNode(), ErrorAt(text, 0, "text too large to parse")};
  auto document = std::make_shared<JsonDocument>();
  document->Reserve(text.size());
  TreeBuilder builder(*document, kMaxDepth);
  try {
    if (Value::sax_parse(text.begin(), text.end(), &builder)) {
      const Value* root = &document->root;
      return {JsonNode(std::move(document), root), std::nullopt};
    }
  } catch (const std::exception& exception) {
    return {JsonNode(), ErrorAt(text, 0, std::string("parse failed: ") + exception.what())};
  }
  if (builder.tooDeep()) {
    return {JsonNode(), ErrorAt(text, OffsetOfTooDeepBracket(text, kMaxDepth),
                                "nesting deeper than " + std::to_string(kMaxDepth) + " levels")};
  }
  auto& fault = builder.fault();
  if (!fault) return {JsonNode(), ErrorAt(text, 0, "parse stopped without a reason")};
  return {JsonNode(), ErrorAt(text, std::min(fault->first, text.size()), std::move(fault->second))};
}

}  // namespace engine
