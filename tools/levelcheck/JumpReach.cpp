#include "tools/levelcheck/JumpReach.h"

#include <algorithm>

namespace levelcheck {

namespace {

// The hero's movement numbers.
constexpr double kRunSpeed = 5.0;          // units per second
constexpr double kJumpSpeed = 10.0;        // units per second, upwards
constexpr double kGravity = -9.81;         // units per second squared
constexpr double kRisingScale = 2.5;       // gravity scale from take-off to the apex
constexpr double kFallingScale = 3.0;      // gravity scale once the hero falls
constexpr double kPhysicsStep = 0.02;      // seconds
constexpr double kFrameTime = 1.0 / 60.0;  // seconds
constexpr double kLowestFollowed = -20.0;  // units below take-off

}  // namespace

JumpReach::JumpReach() {
  double x = 0;
  double y = 0;
  double vy = kJumpSpeed;
  double scale = kRisingScale;
  double accumulator = 0;
  path_.push_back({x, y});
  while (y > kLowestFollowed) {
    // A frame: the physics steps that fit, then the hero's own horizontal move.
    accumulator += kFrameTime;
    while (accumulator >= kPhysicsStep - 1e-12) {
      accumulator -= kPhysicsStep;
      if (vy <= 0) scale = kFallingScale;
      vy += kGravity * scale * kPhysicsStep;
      y += vy * kPhysicsStep;
    }
    x += kRunSpeed * kFrameTime;
    path_.push_back({x, y});
    height_ = std::max(height_, y);
  }
}

double JumpReach::DistanceAtRise(double rise) const {
  double distance = 0;
  for (const Sample& sample : path_) {
    if (sample.y >= rise) distance = sample.x;
  }
  return distance;
}

}  // namespace levelcheck
