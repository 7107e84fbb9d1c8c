#include "engine/json/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/json/JsonDocument.h"

namespace engine {
namespace {

using Entry = JsonDocument::Entry;

bool IsContainer(const Entry& entry) {
  return entry.type == JsonType::Array || entry.type == JsonType::Object;
}

// The last member named `key` wins, as most JSON readers do.
std::uint32_t FindMemberLinear(const JsonDocument& document, const Entry& object,
                               std::string_view key) {
  for (std::uint32_t i = object.childCount; i > 0; --i) {
    const std::uint32_t child = document.children[object.firstChild + i - 1];
    if (document.KeyOf(child) == key) return child;
  }
  return JsonDocument::kNoIndex;
}

std::uint32_t FindMemberSorted(const JsonDocument& document, const Entry& object,
                               std::string_view key) {
  const std::uint32_t* first = document.sortedChildren.data() + object.firstSorted;
  const std::uint32_t* last = first + object.childCount;
  // Equal keys keep document order in the index, so the last of the run is the winner.
  const std::uint32_t* after =
      std::upper_bound(first, last, key, [&document](std::string_view wanted, std::uint32_t child) {
        return wanted < document.KeyOf(child);
      });
  if (after == first || document.KeyOf(*(after - 1)) != key) return JsonDocument::kNoIndex;
  return *(after - 1);
}

std::int64_t WholeNumberIn(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || stop != end) return 0;
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? INT64_MIN : INT64_MAX;
  return error == std::errc() ? value : 0;
}

double DecimalNumberIn(std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return (error == std::errc() && stop == end && std::isfinite(value)) ? value : 0.0;
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const JsonDocument> document, std::uint32_t entry)
    : document_(std::move(document)), entry_(entry) {}

JsonType JsonNode::Type() const {
  return document_ ? document_->entries[entry_].type : JsonType::Missing;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const Entry& object = document_->entries[entry_];
  const std::uint32_t child = object.firstSorted == JsonDocument::kNoIndex
                                  ? FindMemberLinear(*document_, object, key)
                                  : FindMemberSorted(*document_, object, key);
  if (child == JsonDocument::kNoIndex) return {};
  return JsonNode(document_, child);
}

JsonNode JsonNode::operator[](std::size_t index) const {
  if (index >= Count()) return {};
  const Entry& container = document_->entries[entry_];
  return JsonNode(document_, document_->children[container.firstChild + index]);
}

std::size_t JsonNode::Count() const {
  if (!document_) return 0;
  const Entry& entry = document_->entries[entry_];
  return IsContainer(entry) ? entry.childCount : 0;
}

JsonNode::Iterator JsonNode::begin() const {
  if (Count() == 0) return {};
  return Iterator(document_, document_->children.data() + document_->entries[entry_].firstChild);
}

JsonNode::Iterator JsonNode::end() const {
  if (Count() == 0) return {};
  const Entry& entry = document_->entries[entry_];
  return Iterator(document_, document_->children.data() + entry.firstChild + entry.childCount);
}

std::string_view JsonNode::Key() const {
  return document_ ? document_->KeyOf(entry_) : std::string_view();
}

std::string_view JsonNode::TextView() const {
  if (!document_) return {};
  const Entry& entry = document_->entries[entry_];
  switch (entry.type) {
    case JsonType::String:
    case JsonType::Number:
      return document_->View(entry.text);
    case JsonType::Bool:
      return entry.boolean ? "true" : "false";
    default:
      return {};
  }
}

int JsonNode::AsInt() const {
  return static_cast<int>(std::clamp<std::int64_t>(AsInt64(), INT_MIN, INT_MAX));
}

std::int64_t JsonNode::AsInt64() const {
  switch (Type()) {
    case JsonType::Number:
      return document_->entries[entry_].integer;
    case JsonType::String:
      return WholeNumberIn(TextView());
    default:
      return 0;
  }
}

double JsonNode::AsDouble() const {
  switch (Type()) {
    case JsonType::Number:
      return document_->entries[entry_].number;
    case JsonType::String:
      return DecimalNumberIn(TextView());
    default:
      return 0.0;
  }
}

bool JsonNode::AsBool() const {
  return IsBool() && document_->entries[entry_].boolean;
}

}  // namespace engine
