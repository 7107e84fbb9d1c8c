#pragma once

#include <vector>

namespace levelcheck {

/// How far the hero's jump carries, from his movement model (`HeroMovement`: run and jump speed,
/// the world's gravity scaled one way while rising and another while falling, the physics step
/// and the frame). A tap jump at full run speed, no held boost: what every required jump must
/// fit in.
class JumpReach {
 public:
  JumpReach();

  /// Highest rise of the feet, in world units.
  double Height() const { return height_; }
  /// Horizontal distance the hero's centre covers before his feet come down to `rise` units
  /// above the take-off height on the way down (negative for a landing lower down; the fall is
  /// followed to 20 units below).
  double DistanceAtRise(double rise) const;

 private:
  struct Sample {
    double x;
    double y;
  };
  std::vector<Sample> path_;
  double height_ = 0;
};

}  // namespace levelcheck
