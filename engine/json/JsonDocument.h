#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonType.h"

namespace engine {

/// The parsed tree in flat arrays, shared by every node of one parse. Nodes are entries in
/// document order; a container's children are a contiguous run of `children`. Not for game
/// code: use JsonNode.
struct JsonDocument {
  /// Where a run of bytes lives in `pool`.
  struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  struct Entry {
    JsonType type = JsonType::Null;
    bool boolean = false;
    /// This node's key in its parent object (empty otherwise).
    Span key;
    /// A string's decoded bytes, or a number's text as written.
    Span text;
    /// Containers: first position in `children` and how many.
    std::uint32_t firstChild = 0;
    std::uint32_t childCount = 0;
    /// Large objects: first position in `sortedChildren` (their children sorted by key).
    std::uint32_t firstSorted = kNoIndex;
    /// Numbers: the value truncated toward zero (saturated), and the value.
    std::int64_t integer = 0;
    double number = 0.0;
  };

  static constexpr std::uint32_t kNoIndex = UINT32_MAX;
  /// Objects with more members than this get a sorted key index, so lookups stay logarithmic.
  static constexpr std::uint32_t kSortedIndexThreshold = 16;

  std::vector<Entry> entries;
  std::vector<std::uint32_t> children;
  std::vector<std::uint32_t> sortedChildren;
  std::string pool;

  std::string_view View(Span span) const { return {pool.data() + span.offset, span.length}; }
  std::string_view KeyOf(std::uint32_t entry) const { return View(entries[entry].key); }
};

}  // namespace engine
