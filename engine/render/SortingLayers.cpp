/*
 * Keeps one process-wide table in which a layer's id is its fixed slot and its rank is its place
 * in the drawing order. Define only appends, and SetOrder rewrites ranks without moving names, so
 * an id held elsewhere keeps naming the same layer. Ranks stay a permutation of 0 to count - 1.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
struct Table {
  std::string names[SortingLayers::kMaxLayers] = {"Default"};
  int ranks[SortingLayers::kMaxLayers] = {0};
  int count = 1;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

int SortingLayers::Define(std::string_view name) {
  if (int id = IdOf(name); id >= 0) return id;
  Table& t = table();
  if (t.count >= kMaxLayers) return -1;
  int id = t.count++;
  t.names[id] = std::string(name);
  t.ranks[id] = id;  // ranks are a permutation of 0..count-1, so the new one is last
  return id;
}

int SortingLayers::IdOf(std::string_view name) {
  const Table& t = table();
  for (int id = 0; id < t.count; ++id) {
    if (t.names[id] == name) return id;
  }
  return -1;
}

std::string_view SortingLayers::NameOf(int id) {
  const Table& t = table();
  return id >= 0 && id < t.count ? std::string_view(t.names[id]) : std::string_view();
}

int SortingLayers::Rank(int id) {
  const Table& t = table();
  return id >= 0 && id < t.count ? t.ranks[id] : t.ranks[kDefault];
}

void SortingLayers::SetOrder(std::initializer_list<std::string_view> names) {
  int order[kMaxLayers];
  int placed = 0;
  for (std::string_view name : names) {
    int id = Define(name);
    // A repeated name keeps its first place, and a new name that no longer fits the table is
    // skipped.
    if (id >= 0 && std::find(order, order + placed, id) == order + placed) order[placed++] = id;
  }
  Table& t = table();
  // The others follow in their current drawing order.
  int rest[kMaxLayers];
  int restCount = 0;
  for (int id = 0; id < t.count; ++id) {
    if (std::find(order, order + placed, id) == order + placed) rest[restCount++] = id;
  }
  // With Default, A and B at ranks 0, 1 and 2, SetOrder({"B"}) places B, sorts the rest to
  // Default, A, and leaves ranks 1, 2, 0 by id.
  std::sort(rest, rest + restCount, [&](int a, int b) { return t.ranks[a] < t.ranks[b]; });
  for (int i = 0; i < restCount; ++i) order[placed++] = rest[i];
  for (int rank = 0; rank < placed; ++rank) t.ranks[order[rank]] = rank;
}

int SortingLayers::count() {
  return table().count;
}

}  // namespace engine
