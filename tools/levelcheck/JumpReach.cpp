#include "tools/levelcheck/JumpReach.h"

#include <algorithm>

#include "player/HeroMovement.h"

namespace levelcheck {

namespace {

// The hero's movement numbers, in the double precision the reach is worked out in.
constexpr double kRunSpeed = HeroMovement::kRunSpeed;
constexpr double kJumpSpeed = HeroMovement::kJumpSpeed;
constexpr double kGravity = -static_cast<double>(HeroMovement::kWorldGravity);
constexpr double kRisingScale = HeroMovement::kGravityGrounded;
constexpr double kFallingScale = HeroMovement::kGravityFalling;
constexpr double kPhysicsStep = HeroMovement::kPhysicsStep;
constexpr double kFrameTime = HeroMovement::kFrameSeconds;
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
