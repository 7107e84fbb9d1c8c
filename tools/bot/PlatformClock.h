#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Collider;
}
class PlayerController;

namespace bot {

/// Where the moving platforms near the hero will be. Their paths are fixed (a shuttle between
/// two points, a lift climbing through its corners and back, each at its steady speed, turning
/// at once at each end), so the bot follows each one frame by frame from where it is now and
/// knows where its top will be at every frame of a flight or a wait to come. Keeps its lists,
/// so looking allocates nothing after the first frames.
class PlatformClock {
 public:
  /// Frames ahead that are followed: a wait of up to 4 s and a flight's 3 s after it.
  static constexpr int kHorizonFrames = 420;

  PlatformClock();

  /// Finds the moving platforms within `reach` of `around` (on `groundMask`'s layers) and
  /// follows each from where it stands now.
  void Look(engine::Vec2 around, float reach, unsigned groundMask);
  bool empty() const { return planks_.empty(); }
  int count() const { return static_cast<int>(planks_.size()); }

  /// The collider belongs to a platform that moves on its own (not one that falls, breaks or
  /// stands still): what the level's casts see of it now is not where it will be.
  static bool Moves(const engine::Collider& collider);

  /// The top centre of platform `plank` after `frame` frames (0: now); past the horizon, its
  /// last place.
  engine::Vec2 TopAt(int plank, int frame) const;
  /// Half the width of its top.
  float HalfWidth(int plank) const;
  /// Its collider, to tell it from the others.
  engine::Collider* collider(int plank) const;
  /// The platform whose top the feet (of a body `halfWidth` each side) pass down through
  /// while going from `from` to `to` in frame `frame` (counted from 1), or -1.
  int LandingOn(engine::Vec2 from, engine::Vec2 to, float halfWidth, int frame) const;
  /// A body with its feet at `feet` and of `size` runs into a platform (not standing on it)
  /// after `frame` frames.
  bool Blocks(engine::Vec2 feet, engine::Vec2 size, int frame) const;
  /// The platform carrying the hero now, or -1.
  int Carrying(const PlayerController& hero) const;

 private:
  struct Plank {
    engine::Collider* collider;
    float halfWidth;
    float height;
    /// Where its tops start in `tops_`: kHorizonFrames + 1 of them, now first.
    size_t first;
  };

  /// Follows a shuttle's path; its tops go to the end of `tops_`.
  void FollowShuttle(const engine::Collider& collider, engine::Vec2 topOffset);
  void FollowZigzag(const engine::Collider& collider, engine::Vec2 topOffset);

  std::vector<Plank> planks_;
  std::vector<engine::Vec2> tops_;
  std::vector<engine::Collider*> overlaps_;
};

}  // namespace bot
