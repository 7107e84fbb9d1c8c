/*
 * Evaluates a ramp at a given time; both paths share the clamped Progress, so neither runs past
 * the end.
 */
#include "tools/sfxsynth/Ramp.h"

#include <algorithm>
#include <cmath>

namespace sfxsynth {

double Ramp::Progress(double t) const {
  if (seconds <= 0.0) return 0.0;
  return std::clamp(t / seconds, 0.0, 1.0);
}

double Ramp::Linear(double t) const {
  return start + (end - start) * Progress(t);
}

double Ramp::Geometric(double t) const {
  // From 100 to 400, halfway gives 100 * 4^0.5 = 200.
  return start * std::pow(end / start, Progress(t));
}

}  // namespace sfxsynth
