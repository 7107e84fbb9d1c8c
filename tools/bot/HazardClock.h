#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Collider;
}

namespace bot {

/// Where the turning fire bars (chains) near the hero will be: each bar's links swing about its
/// pivot at the bar's steady rate, so the bot can tell whether the hero's body, at a place and a
/// time to come, meets one. Keeps its lists, so looking allocates nothing after the first frames.
class HazardClock {
 public:
  HazardClock();

  /// Finds the bars with a link within `reach` of `around` and notes where they stand now.
  void Look(engine::Vec2 around, float reach, unsigned mask);
  /// A body of `size` standing on `feet` meets a bar's link `seconds` from now.
  bool Hits(engine::Vec2 feet, engine::Vec2 size, float seconds) const;
  /// The body meets a bar anywhere along `path` (one point per frame from the next one on).
  bool PathHits(const std::vector<engine::Vec2>& path, engine::Vec2 size) const;
  bool empty() const { return links_.empty(); }

 private:
  struct Link {
    engine::Vec2 pivot;
    /// Distance from the pivot and the angle now (degrees, counter-clockwise).
    float radius;
    float angle;
    /// Degrees per second, counter-clockwise positive.
    float turn;
    float size;
  };

  std::vector<Link> links_;
  std::vector<engine::Collider*> overlaps_;
};

}  // namespace bot
