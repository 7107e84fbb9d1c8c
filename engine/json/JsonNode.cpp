/*
 * Reads a parsed document through light handles: a shared owner, a raw pointer into the tree and,
 * for object members, a pointer to the key. Each child copies the owner, which keeps those raw
 * pointers valid while the child lives. Public reads check for the empty node before touching the
 * tree and fall back to defaults. Numbers take one step more: the tree holds a handle, and the
 * document's record supplies value and text.
 */
#include "engine/json/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/json/JsonDocument.h"

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

// The whole text must match: "42" gives 42, while "12px", "+5" and " 7" give 0.
std::int64_t WholeNumberIn(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || stop != end) return 0;
  // On overflow from_chars still consumes every digit, so "99999999999999999999" passes the check
  // above and saturates here.
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? INT64_MIN : INT64_MAX;
  return error == std::errc() ? value : 0;
}

double DecimalNumberIn(std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", which isfinite turns into 0. An overflow such as
  // "1e999" gives 0 too, where whole numbers saturate.
  return (error == std::errc() && stop == end && std::isfinite(value)) ? value : 0.0;
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const JsonDocument> document, const Value* value,
                   const std::string* key)
    : document_(std::move(document)), value_(value), key_(key) {}

JsonType JsonNode::Type() const {
  if (!value_) return JsonType::Missing;
  switch (value_->type()) {
    case Value::value_t::boolean:
      return JsonType::Bool;
    // Negative and fractional numbers land here too, since the stored unsigned value is a handle.
    case Value::value_t::number_unsigned:
      return JsonType::Number;
    case Value::value_t::string:
      return JsonType::String;
    case Value::value_t::array:
      return JsonType::Array;
    case Value::value_t::object:
      return JsonType::Object;
    default:
      return JsonType::Null;
  }
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  // The last member named `key` wins, as most JSON readers do.
  const auto& members = value_->get_ref<const Value::object_t&>();
  const auto found = std::find_if(members.rbegin(), members.rend(),
                                  [key](const auto& member) { return member.first == key; });
  if (found == members.rend()) return {};
  return JsonNode(document_, &found->second, &found->first);
}

JsonNode JsonNode::operator[](std::size_t index) const {
  // Count() is 0 for scalars and the empty node, so value_ is a non-null container below.
  if (index >= Count()) return {};
  if (value_->is_array()) return JsonNode(document_, &(*value_)[index]);
  const auto& member =
      *(value_->get_ref<const Value::object_t&>().begin() + static_cast<std::ptrdiff_t>(index));
  return JsonNode(document_, &member.second, &member.first);
}

std::size_t JsonNode::Count() const {
  return value_ && value_->is_structured() ? value_->size() : 0;
}

JsonNode::Iterator JsonNode::begin() const {
  return Iterator(*this, 0);
}

JsonNode::Iterator JsonNode::end() const {
  return Iterator(*this, Count());
}

std::string_view JsonNode::Key() const {
  return key_ ? std::string_view(*key_) : std::string_view();
}

std::string_view JsonNode::TextView() const {
  switch (Type()) {
    case JsonType::String:
      return value_->get_ref<const std::string&>();
    case JsonType::Number:
      return document_->TextOf(document_->NumberAt(NumberHandle()));
    case JsonType::Bool:
      return value_->get<bool>() ? "true" : "false";
    default:
      return {};
  }
}

bool JsonNode::IsWholeNumber() const {
  // Judged by spelling, not value: "1e2" is not whole although it equals 100.
  return IsNumber() && TextView().find_first_of(".eE") == std::string_view::npos;
}

int JsonNode::AsInt() const {
  // Clamped before narrowing: 3000000000 gives 2147483647 instead of wrapping.
  return static_cast<int>(std::clamp<std::int64_t>(AsInt64(), INT_MIN, INT_MAX));
}

std::int64_t JsonNode::AsInt64() const {
  switch (Type()) {
    case JsonType::Number:
      return document_->NumberAt(NumberHandle()).integer;
    case JsonType::String:
      return WholeNumberIn(TextView());
    default:
      return 0;
  }
}

double JsonNode::AsDouble() const {
  switch (Type()) {
    case JsonType::Number:
      return document_->NumberAt(NumberHandle()).value;
    case JsonType::String:
      return DecimalNumberIn(TextView());
    default:
      return 0.0;
  }
}

std::uint64_t JsonNode::NumberHandle() const {
  // Call only when Type() is Number; get_ref throws on another stored type.
  return value_->get_ref<const Value::number_unsigned_t&>();
}

bool JsonNode::ElementNumber(std::size_t index, double& value, std::int64_t& integer) const {
  // The bounds check must come first, as nlohmann's const indexing does none itself.
  if (!value_ || !value_->is_array() || index >= value_->size()) return false;
  const Value& element = (*value_)[index];
  // Every number of the tree is the handle of its record.
  if (!element.is_number_unsigned()) return false;
  const JsonDocument::Number& number =
      document_->NumberAt(element.get_ref<const Value::number_unsigned_t&>());
  value = number.value;
  integer = number.integer;
  return true;
}

bool JsonNode::AsBool() const {
  return IsBool() && value_->get<bool>();
}

}  // namespace engine
