/*
 * Moves each axis towards its target as its own damped spring, with the caller's velocity as the
 * only state between calls.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace engine {

namespace {
float SmoothDampAxis(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // A close rational fit of exp(-x), stable for any step.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // Speed is dropped on arrival, or the next call would carry the value past the target.
    velocity = 0.0f;
  }
  return result;
}
}  // namespace

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt) {
  return {SmoothDampAxis(current.x, target.x, velocity.x, smoothTime, dt),
          SmoothDampAxis(current.y, target.y, velocity.y, smoothTime, dt),
          SmoothDampAxis(current.z, target.z, velocity.z, smoothTime, dt)};
}

}  // namespace engine
