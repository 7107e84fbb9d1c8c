#pragma once

namespace sfxsynth {

/// A value that moves from `start` to `end` over `seconds`, then stays at `end`.
/// With `seconds` = 0 it holds `start` for ever (no movement was asked for).
struct Ramp {
  double start = 0.0;
  double end = 0.0;
  double seconds = 0.0;

  /// A value that never moves.
  static Ramp Constant(double value) { return Ramp{value, value, 0.0}; }

  /// How far the move has come at time `t` (seconds), in [0, 1].
  double Progress(double t) const;
  /// The value at `t` on a straight line from start to end.
  double Linear(double t) const;
  /// The value at `t` on a geometric path (equal ratios per second); both ends must be > 0.
  /// Pitches and cutoffs move this way so that the ear hears an even sweep.
  double Geometric(double t) const;
};

}  // namespace sfxsynth
