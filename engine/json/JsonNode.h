#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/json/JsonType.h"

namespace engine {

struct JsonDocument;

/// A node of a parsed JSON document (see JsonReader::Parse). Cheap to copy: every node shares
/// ownership of its document. A missing key or an out-of-range position gives the empty node
/// (type Missing, text "", integer 0); indexing an empty node gives an empty node again, so
/// `root["layers"][3]["name"]` is safe whatever the file holds.
class JsonNode {
 public:
  class Iterator;

  /// The empty node.
  JsonNode() = default;
  /// `value` (and its `key` in its parent object, or null) in `document`.
  JsonNode(std::shared_ptr<const JsonDocument> document, const nlohmann::ordered_json* value,
           const std::string* key = nullptr);

  JsonType Type() const;
  /// False only for the empty node (a JSON null exists).
  bool Exists() const { return document_ != nullptr; }
  /// Whether both name the very same node of the very same parsed document (not merely an
  /// equal value): a document read again is another document.
  bool IsSameNode(const JsonNode& other) const {
    return value_ == other.value_ && document_ == other.document_;
  }
  bool IsNull() const { return Type() == JsonType::Null; }
  bool IsBool() const { return Type() == JsonType::Bool; }
  bool IsNumber() const { return Type() == JsonType::Number; }
  /// A number written as a whole number: no fraction and no exponent ("12", "-0"; not "12.0").
  bool IsWholeNumber() const;
  bool IsString() const { return Type() == JsonType::String; }
  bool IsArray() const { return Type() == JsonType::Array; }
  bool IsObject() const { return Type() == JsonType::Object; }

  /// The member under `key` of an object (the last one if the key repeats); empty otherwise.
  JsonNode operator[](std::string_view key) const;
  /// The child at `index` of an array or object (document order); empty when out of range.
  JsonNode operator[](std::size_t index) const;
  /// Number of children of an array or object; 0 for anything else.
  std::size_t Count() const;

  /// Children in document order; for an object each child knows its Key().
  Iterator begin() const;
  Iterator end() const;

  /// This node's key in its parent object; "" otherwise. Valid while any node of the document
  /// lives.
  std::string_view Key() const;

  /// A string's text; a number's decimal text exactly as written ("1.50", "-3"); "true" or
  /// "false"; "" for null, containers and the empty node.
  std::string Text() const { return std::string(TextView()); }
  /// As Text(), without a copy; valid while any node of the document lives.
  std::string_view TextView() const;

  /// A number truncated toward zero; a string holding a whole number ("42", "-7") as that
  /// number; 0 otherwise. Saturates at the int range.
  int AsInt() const;
  /// As AsInt() over 64 bits (tile ids with flag bits need more than int).
  std::int64_t AsInt64() const;
  /// A number's value; a string holding a decimal number as that number; 0 otherwise.
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  /// A boolean's value; false otherwise.
  bool AsBool() const;

  /// The number at position `index` of an array as AsDouble() and AsInt64() read it, without a
  /// node made for it (a level's tile layers hold tens of thousands). False, leaving both
  /// alone, when this is no array or the element is missing or not a number.
  bool ElementNumber(std::size_t index, double& value, std::int64_t& integer) const;

 private:
  /// A number's place in its document's number records.
  std::uint64_t NumberHandle() const;

  std::shared_ptr<const JsonDocument> document_;
  const nlohmann::ordered_json* value_ = nullptr;
  const std::string* key_ = nullptr;
};

/// Walks the children of a node, giving each as a JsonNode.
class JsonNode::Iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = JsonNode;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = JsonNode;

  Iterator() = default;
  Iterator(JsonNode container, std::size_t position)
      : container_(std::move(container)), position_(position) {}

  JsonNode operator*() const { return container_[position_]; }
  Iterator& operator++() {
    ++position_;
    return *this;
  }
  Iterator operator++(int) {
    Iterator before = *this;
    ++position_;
    return before;
  }
  bool operator==(const Iterator& other) const { return position_ == other.position_; }

 private:
  JsonNode container_;
  std::size_t position_ = 0;
};

}  // namespace engine
