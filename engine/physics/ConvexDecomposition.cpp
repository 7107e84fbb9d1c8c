/*
 * Cuts an outline into convex polygons in stages that work on one shared point list. Clean welds
 * the float input into doubles and drops straight points, then the sign of the area decides
 * whether the list is reversed to run counter-clockwise. An outline already convex and within the
 * limit passes through whole; otherwise ClipEars makes triangles and MergePieces joins neighbours
 * again. Polygons are lists of indices into the cleaned points, so shared edges are found by
 * comparing integers, and the turn tests depend on the counter-clockwise order.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Doubles keep the orientation tests stable for long, thin ground outlines.
struct Point {
  double x, y;
};

using Polygon = std::vector<int>;  // indices into the cleaned outline

constexpr double kWeldDistance = 1e-5;  // world units: closer points are one point
constexpr double kColinearSine = 1e-9;  // |sin| of a turn below this is straight

// Twice the signed area of triangle oab, positive when the three turn counter-clockwise: (0,0),
// (1,0), (0,1) gives 1 * 1 - 0 * 0 = 1.
double Cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double Length(const Point& a, const Point& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

bool SamePoint(const Point& a, const Point& b) {
  return Length(a, b) < kWeldDistance;
}

/// A turn at `b` that is (almost) straight, including a spike that doubles back.
bool IsStraight(const Point& a, const Point& b, const Point& c) {
  // The cross product equals both edge lengths times the sine of the turn at b, so scaling the
  // tolerance by the lengths makes the test independent of size. A zero-length edge gives 0 <= 0
  // and counts as straight.
  return std::fabs(Cross(a, b, c)) <= kColinearSine * Length(a, b) * Length(b, c);
}

bool IsConvexTurn(const Point& a, const Point& b, const Point& c) {
  return Cross(a, b, c) > kColinearSine * Length(a, b) * Length(b, c);
}

std::vector<Point> Clean(const std::vector<Vec2>& outline) {
  std::vector<Point> points;
  points.reserve(outline.size());
  for (Vec2 v : outline) {
    Point p{v.x, v.y};
    // Compared with the last point kept, not the last one read, so a run of tiny steps still
    // yields a point once it adds up to the weld distance.
    if (!points.empty() && SamePoint(points.back(), p)) continue;
    points.push_back(p);
  }
  while (points.size() > 1 && SamePoint(points.back(), points.front())) {
    points.pop_back();
  }
  // Dropping one straight point can make its neighbour straight: repeat until stable.
  bool changed = true;
  while (changed && points.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      size_t n = points.size();
      const Point& prev = points[(i + n - 1) % n];
      const Point& next = points[(i + 1) % n];
      // Erasing the tip of a spike can leave two equal points side by side, so the weld test is
      // needed here again.
      if (SamePoint(points[i], next) || IsStraight(prev, points[i], next)) {
        points.erase(points.begin() + static_cast<long>(i));
        changed = true;
        // The next point has moved into slot i and must be tested too. At i = 0 the unsigned value
        // wraps around and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  return points;
}

// Shoelace sum, positive for counter-clockwise order: the unit square from (0,0) through (1,0)
// gives (0 + 1 + 1 + 0) / 2 = 1.
double SignedArea(const std::vector<Point>& points) {
  double area = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5;
}

bool IsConvex(const std::vector<Point>& points, const Polygon& polygon) {
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Point& a = points[polygon[(i + n - 1) % n]];
    const Point& b = points[polygon[i]];
    const Point& c = points[polygon[(i + 1) % n]];
    if (!IsConvexTurn(a, b, c) && !IsStraight(a, b, c)) return false;
  }
  return true;
}

/// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Corner i can be cut off when it turns left and no other ring point lies in or on the triangle it
// forms with its neighbours.
bool IsEar(const std::vector<Point>& points, const Polygon& ring, size_t i) {
  size_t n = ring.size();
  const Point& a = points[ring[(i + n - 1) % n]];
  const Point& b = points[ring[i]];
  const Point& c = points[ring[(i + 1) % n]];
  if (!IsConvexTurn(a, b, c)) return false;
  for (size_t k = 0; k < n; ++k) {
    const Point& p = points[ring[k]];
    // Skips the three corners and also points at the same position, which would count as on the
    // edge and block the ear where the outline touches itself.
    if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
    if (InTriangle(p, a, b, c)) return false;
  }
  return true;
}

std::vector<Polygon> ClipEars(const std::vector<Point>& points) {
  Polygon ring(points.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<Polygon> triangles;
  while (ring.size() > 3) {
    size_t n = ring.size();
    size_t ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      if (IsEar(points, ring, i)) ear = i;
    }
    if (ear == n) {
      // No ear: the outline crosses itself, or clipping left a straight run. Drop a straight
      // point if there is one, else give up on the rest.
      for (size_t i = 0; i < n && ear == n; ++i) {
        if (IsStraight(points[ring[(i + n - 1) % n]], points[ring[i]], points[ring[(i + 1) % n]]))
          ear = i;
      }
      // The triangles cut so far are kept; the rest of the ring yields nothing.
      if (ear == n) return triangles;
      // A straight point spans no area, so it goes without leaving a triangle.
      ring.erase(ring.begin() + static_cast<long>(ear));
      continue;
    }
    triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  // The last three points may be straight or run clockwise, and then they give no piece.
  if (IsConvexTurn(points[ring[0]], points[ring[1]], points[ring[2]])) triangles.push_back(ring);
  return triangles;
}

// A merge can turn a corner into a straight point, which would use up the vertex limit for
// nothing. After an erase the index stays, as the next point has moved into its place.
void DropStraightPoints(const std::vector<Point>& points, Polygon& polygon) {
  for (size_t i = 0; i < polygon.size() && polygon.size() > 3;) {
    size_t n = polygon.size();
    if (IsStraight(points[polygon[(i + n - 1) % n]], points[polygon[i]],
                   points[polygon[(i + 1) % n]])) {
      polygon.erase(polygon.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

/// The union of p and q across their shared edge, or empty when they share none.
Polygon MergeAcrossSharedEdge(const Polygon& p, const Polygon& q) {
  size_t np = p.size(), nq = q.size();
  for (size_t i = 0; i < np; ++i) {
    int u = p[i], v = p[(i + 1) % np];
    for (size_t j = 0; j < nq; ++j) {
      // Both pieces run counter-clockwise, so the edge they share goes u to v in p and v to u in
      // q.
      if (q[j] != v || q[(j + 1) % nq] != u) continue;
      Polygon merged;
      // The two ends of the shared edge are counted once: two triangles give 3 + 3 - 2 = 4 points.
      merged.reserve(np + nq - 2);
      for (size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);  // v ... u
      for (size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);  // after u ... before v
      return merged;
    }
  }
  return {};
}

// Greedy: the first pair that fits is joined and the scan starts over, because the grown piece may
// now fit a neighbour that was refused before.
void MergePieces(const std::vector<Point>& points, std::vector<Polygon>& pieces,
                 size_t maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        Polygon candidate = MergeAcrossSharedEdge(pieces[i], pieces[j]);
        if (candidate.empty()) continue;
        DropStraightPoints(points, candidate);
        if (candidate.size() > maxVertices || !IsConvex(points, candidate)) continue;
        pieces[i] = std::move(candidate);
        pieces.erase(pieces.begin() + static_cast<long>(j));
        merged = true;
      }
    }
  }
}

}  // namespace

void DecomposeConvex(const std::vector<Vec2>& outline, int maxVertices,
                     std::vector<std::vector<Vec2>>& pieces) {
  std::vector<Point> points = Clean(outline);
  if (points.size() < 3) return;
  double area = SignedArea(points);
  if (std::fabs(area) < kWeldDistance * kWeldDistance) return;
  if (area < 0) std::reverse(points.begin(), points.end());

  std::vector<Polygon> polygons;
  Polygon whole(points.size());
  for (size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i);
  // A triangle is the smallest piece there is, so a lower limit is raised to 3.
  size_t limit = static_cast<size_t>(std::max(3, maxVertices));
  if (whole.size() <= limit && IsConvex(points, whole)) {
    polygons.push_back(std::move(whole));
  } else {
    polygons = ClipEars(points);
    MergePieces(points, polygons, limit);
  }
  for (const Polygon& polygon : polygons) {
    std::vector<Vec2>& piece = pieces.emplace_back();
    piece.reserve(polygon.size());
    for (int index : polygon) {
      const Point& p = points[static_cast<size_t>(index)];
      piece.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    }
  }
}

}  // namespace engine
