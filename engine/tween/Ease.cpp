/*
 * Computes each easing curve as a closed formula in t without clamping, so callers must keep t
 * within 0..1.
 */
#include "engine/tween/Ease.h"

namespace engine {

namespace {
// The customary overshoot of out-back.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      // The halves meet in the middle: at t = 0.5, u is -1 and this gives 0.5 * -1 + 1 = 0.5.
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
  }
  return t;
}

}  // namespace engine
