#pragma once

/// Points for touching the finish pole, by how high up it was touched.
struct FlagPoleScore {
  int points;
  /// The score text shown at the hero.
  const char* text;

  /// The first row whose threshold the height ratio `ratio` (0 at the pole's base, 1 at its
  /// top) exceeds; the bottom row otherwise.
  static FlagPoleScore ForHeight(float ratio) {
    struct Row {
      float above;
      FlagPoleScore score;
    };
    static constexpr Row kRows[] = {
        {0.75f, {5000, "5000"}}, {0.6f, {3000, "3000"}}, {0.5f, {1000, "1000"}},
        {0.4f, {500, "500"}},    {0.3f, {300, "300"}},
    };
    for (const Row& row : kRows) {
      if (ratio > row.above) return row.score;
    }
    return {100, "100"};
  }
};
