#pragma once

#include <cstddef>
#include <vector>

#include "engine/json/JsonNode.h"

namespace engine {
class Transform;
struct Sprite;
}  // namespace engine

/// The tiles a level build laid at the front of the map root, and what they were laid from:
/// the layers of one parsed level file, one tile sheet, one tile size. A rebuild of the same
/// level (another attempt, a continue, a restart) leaves them standing instead of returning
/// thousands of unchanged tiles to the pool and laying them again: tiles never move or change
/// while they stand (`Renderer::isStatic`).
class StandingTiles {
 public:
  /// What a set of tiles was laid from.
  struct Source {
    /// The "layers" node of the level file; a file read again is another document.
    engine::JsonNode layers;
    /// The tile sheet's first picture and its number of pictures.
    const engine::Sprite* sheet = nullptr;
    std::size_t sheetSize = 0;
    float tileSize = 0;
  };

  /// Notes the root's children, all of them tiles just laid from `source`.
  void Record(const Source& source, const engine::Transform& root);
  /// Forgets them (they went back to the pool, or were laid with a complaint that a rebuild
  /// must repeat).
  void Clear();
  /// How many of the root's first children may stay for a build from `source`: all the
  /// recorded tiles when they were laid from the same source and still stand first under the
  /// root, active, in order; else 0.
  std::size_t KeptFor(const Source& source, const engine::Transform& root) const;

 private:
  Source source_;
  std::vector<const engine::Transform*> tiles_;
};
