/*
 * Remembers the transforms laid under the map root and decides whether a later build may keep
 * them. Record replaces the memory, Clear empties it, and KeptFor answers all or nothing.
 */
#include "level/StandingTiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void StandingTiles::Record(const Source& source, const engine::Transform& root) {
  source_ = source;
  tiles_.assign(root.children().begin(), root.children().end());
}

void StandingTiles::Clear() {
  // The node goes too: it would keep the last level's parsed text alive.
  source_ = {};
  tiles_.clear();
}

std::size_t StandingTiles::KeptFor(const Source& source, const engine::Transform& root) const {
  if (tiles_.empty() || !source.layers.IsSameNode(source_.layers) ||
      source.sheet != source_.sheet || source.sheetSize != source_.sheetSize ||
      source.tileSize != source_.tileSize) {
    return 0;
  }
  const std::vector<engine::Transform*>& children = root.children();
  // Extra children behind the tiles are allowed; fewer would make the loop index past the end.
  if (children.size() < tiles_.size()) return 0;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    // Recorded pointers are only compared; just the root's current child is dereferenced.
    if (children[i] != tiles_[i] || !children[i]->gameObject().activeSelf()) return 0;
  }
  return tiles_.size();
}
