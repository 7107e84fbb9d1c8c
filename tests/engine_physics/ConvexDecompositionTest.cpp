/*
 * Runs DecomposeConvex on hand-made outlines with a limit of 8 points a piece, and judges the
 * output by its geometry instead of comparing it with stored pieces. Small helpers build outlines,
 * measure signed area and test corners; the sign of the area carries the winding, which the other
 * checks rest on. Simple outlines must be covered by area within a tolerance, degenerate ones must
 * give nothing, and a self-crossing one must finish with convex output.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Shoelace sum: positive for counter-clockwise points, negative for clockwise, 0 for an empty
// list. The 2x2 square adds 0 + 4 + 4 + 0 = 8, halved to 4. Widening to double before multiplying
// keeps float rounding out of the products.
double SignedArea(const std::vector<Vec2>& points) {
  double area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return area / 2;
}

// A right turn at a corner gives a negative cross product and fails; colinear corners give about 0
// and pass. Flat or empty pieces get through the loop, so the final area test is what rejects
// them.
bool IsConvexCounterClockwise(const std::vector<Vec2>& piece) {
  for (size_t i = 0, n = piece.size(); i < n; ++i) {
    Vec2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
    double cross =
        static_cast<double>(b.x - a.x) * (c.y - b.y) - static_cast<double>(b.y - a.y) * (c.x - b.x);
    if (cross < -1e-9) return false;
  }
  return SignedArea(piece) > 0;
}

// Multiplying by the orientation makes a reflex corner negative for either winding, so clockwise
// outlines count the same. The L has one, at (2, 1), where the cross product is -4 * 3 = -12.
int ReflexCorners(const std::vector<Vec2>& outline) {
  double orientation = SignedArea(outline) > 0 ? 1 : -1;
  int reflex = 0;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
    double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    reflex += cross * orientation < -1e-9;
  }
  return reflex;
}

std::vector<Vec2> RegularPolygon(int sides, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < sides; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

/// A ground line with steps: the kind of outline a tile level's ground makes.
std::vector<Vec2> Staircase(int steps) {
  std::vector<Vec2> points = {{0, -1}};
  for (int i = 0; i < steps; ++i) {
    // Heights cycle 0, 1, 2, so the line climbs twice and then drops by 2. Neighbouring steps
    // share an x but differ in height, which makes the vertical edges.
    float h = static_cast<float>(i % 3);
    points.push_back({static_cast<float>(i), h});
    points.push_back({static_cast<float>(i + 1), h});
  }
  points.push_back({static_cast<float>(steps), -1});
  std::reverse(points.begin(), points.end());  // counter-clockwise: bottom edge first
  return points;
}

struct Case {
  const char* label;
  std::vector<Vec2> outline;
  int exactPieces;  // -1: any number within the merging bound
};

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
  const std::vector<Vec2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const Case cases[] = {
      {"square", square, 1},
      {"square clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1},
      {"square closed with its first point", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1},
      {"square with colinear and repeated points",
       {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}},
       1},
      {"octagon stays whole", RegularPolygon(8, 1), 1},
      {"twelve-gon is split", RegularPolygon(12, 1), 2},
      {"L", {{0, 0}, {6, 0}, {6, 1}, {2, 1}, {2, 4}, {0, 4}}, 2},
      {"U", {{-10, -2}, {10, -2}, {10, 3}, {8, 3}, {8, 0}, {-8, 0}, {-8, 3}, {-10, 3}}, -1},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 3},
        {4, 3},
        {4, 1},
        {3, 1},
        {3, 3},
        {2, 3},
        {2, 1},
        {1, 1},
        {1, 3},
        {0, 3}},
       -1},
      {"staircase ground", Staircase(30), -1},
      {"spike doubling back", {{0, 0}, {4, 0}, {4, 2}, {6, 2}, {4, 2}, {0, 2}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::vector<Vec2>> pieces;
    DecomposeConvex(c.outline, 8, pieces);
    ASSERT_FALSE(pieces.empty());
    double covered = 0;
    for (const auto& piece : pieces) {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 8u);
      EXPECT_TRUE(IsConvexCounterClockwise(piece));
      covered += SignedArea(piece);
    }
    // Pieces are counter-clockwise and so positive, while a clockwise outline has negative area,
    // hence the fabs. A gap or an overlap between pieces would shift the sum.
    EXPECT_NEAR(covered, std::fabs(SignedArea(c.outline)), 1e-4);
    if (c.exactPieces >= 0) {
      // The twelve-gon needs 2 because one piece may hold only 8 points: a single cut repeats two
      // corners, leaving 14 points to share.
      EXPECT_EQ(static_cast<int>(pieces.size()), c.exactPieces);
    } else {
      // Merging triangles back leaves at most two pieces per reflex corner, plus one.
      EXPECT_LE(static_cast<int>(pieces.size()), 2 * ReflexCorners(c.outline) + 1);
    }
  }
}

TEST(ConvexDecompositionTest, DegenerateOutlinesGiveNoPieces) {
  // Each outline encloses no area: too few points, points on one line (also when it doubles back),
  // or one point repeated.
  const std::vector<std::vector<Vec2>> outlines = {
      {},
      {{1, 1}},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
      {{0, 0}, {2, 0}, {1, 0}},
      {{5, 5}, {5, 5}, {5, 5}, {5, 5}},
  };
  for (const auto& outline : outlines) {
    std::vector<std::vector<Vec2>> pieces;
    DecomposeConvex(outline, 8, pieces);
    EXPECT_TRUE(pieces.empty()) << outline.size() << " points";
  }
}

TEST(ConvexDecompositionTest, ASelfCrossingOutlineDoesNotHang) {
  // A bow tie: no valid cut exists for the whole; whatever comes out is still convex.
  std::vector<std::vector<Vec2>> pieces;
  // The two lobes wind in opposite directions and cancel to a signed area of 0, so coverage cannot
  // be checked here. An empty result also passes.
  DecomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, pieces);
  for (const auto& piece : pieces) EXPECT_TRUE(IsConvexCounterClockwise(piece));
}

}  // namespace
}  // namespace engine
