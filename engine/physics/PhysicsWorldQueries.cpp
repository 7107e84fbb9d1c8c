// PhysicsWorld: ray casts, shape casts and overlap tests.

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldCallbacks.h"

namespace engine {

namespace {

// Shorter directions and distances count as none: the query is a test at its start.
constexpr float kMinLength = 1e-6f;

bool InMask(b2Fixture& fixture, uint32_t mask) {
  return (mask & Layers::Bit(ColliderOf(fixture).gameObject().layer())) != 0;
}

// Equal distances are settled by the lower collider id, so the answer does not depend on the order
// in which Box2D's tree reports fixtures.
bool IsNearer(const RaycastHit& hit, const RaycastHit& than) {
  if (hit.distance != than.distance) return hit.distance < than.distance;
  return hit.collider->id() < than.collider->id();
}

/// Keeps the nearest hit per collider (a shape of several pieces is one collider).
void AddHit(std::vector<RaycastHit>& hits, const RaycastHit& hit) {
  for (RaycastHit& existing : hits) {
    if (existing.collider != hit.collider) continue;
    if (IsNearer(hit, existing)) existing = hit;
    // Returns whether or not the new hit was nearer, so a collider has at most one entry.
    return;
  }
  hits.push_back(hit);
}

void AddCollider(std::vector<Collider*>& colliders, Collider& collider) {
  if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) {
    colliders.push_back(&collider);
  }
}

/// Where hits go: the single nearest, or every one.
struct HitSink {
  // With `all` null only this hit is kept; otherwise hits go to the caller's vector and this stays
  // empty.
  RaycastHit nearest;
  std::vector<RaycastHit>* all = nullptr;

  void Add(const RaycastHit& hit) {
    if (all) {
      AddHit(*all, hit);
    } else if (!nearest || IsNearer(hit, nearest)) {
      nearest = hit;
    }
  }
  // Returns the number of hits. A full list is sorted nearest first, which must wait until the
  // query ends because AddHit can still replace entries.
  int Finish() {
    if (!all) return nearest ? 1 : 0;
    std::sort(all->begin(), all->end(), IsNearer);
    return static_cast<int>(all->size());
  }
};

/// A query's direction cut to a unit vector and its distance to a usable length; `sweeps` is
/// false for a test at the start only.
struct Sweep {
  Vec2 unit{};
  float distance = 0.0f;
  bool sweeps = false;

  // Direction (3,4) with a requested distance of 10 gives the unit (0.6,0.8) and distance 10, so
  // the direction's length never affects the reach. A zero direction, or a zero, negative or NaN
  // distance, turns the query into a test at its start.
  Sweep(Vec2 direction, float requested) {
    float length = direction.Length();
    if (length > kMinLength) unit = direction / length;
    // The cap turns an infinite request into a finite length before it is used to compute an end
    // point.
    distance = std::min(requested, PhysicsWorld::kMaxQueryDistance);
    sweeps = length > kMinLength && distance > kMinLength;
    if (!sweeps) distance = 0.0f;
  }
  RaycastHit AtStart(Collider& collider, Vec2 start) const {
    // Without a usable direction `unit` is zero, and so is the normal of the hit.
    return {&collider, start, -unit, 0.0f, 0.0f};
  }
};

/// The query's own Box2D shape, placed in the world.
struct PlacedShape {
  b2PolygonShape polygon;
  b2CircleShape circle;
  // Points at one of the two members above, so a copy of this struct would still refer to the
  // original's shape. The queries therefore hold it by reference.
  const b2Shape* shape = nullptr;
  b2Transform xf;

  explicit PlacedShape(const QueryShape& query) {
    xf.Set(ToB2(query.center), query.angleDegrees * kDegreesToRadians);
    if (query.kind == QueryShape::Kind::kCircle) {
      // A negative radius counts by its size: -2 acts as 2.
      circle.m_radius = std::max(std::fabs(query.radius), 0.0f);
      shape = &circle;
    } else {
      // A flat box is still a usable segment for the distance tests.
      float hx = std::max(std::fabs(query.size.x) * 0.5f, kMinLength);
      float hy = std::max(std::fabs(query.size.y) * 0.5f, kMinLength);
      // The box is built around the local origin without a turn; `xf` supplies both centre and
      // angle.
      polygon.SetAsBox(hx, hy);
      shape = &polygon;
    }
  }
  // The box around the shape at its start and at its end. A start box from (0,0) to (1,1) moved by
  // (5,0) gives (0,0) to (6,1). For a slanted sweep it covers more than the path, so the exact
  // tests in the query decide.
  b2AABB Bounds(const b2Vec2& translation) const {
    b2AABB start;
    shape->ComputeAABB(&start, xf, 0);
    b2AABB end{start.lowerBound + translation, start.upperBound + translation};
    b2AABB both;
    both.Combine(start, end);
    return both;
  }
};

// Finds colliders containing a point. With `all` null it stops at the first fixture that
// qualifies, and which one that is depends on the tree's order; otherwise it lists each collider
// once.
struct PointQuery final : b2QueryCallback {
  b2Vec2 point;
  uint32_t mask;
  Collider* found = nullptr;
  std::vector<Collider*>* all = nullptr;

  PointQuery(Vec2 p, uint32_t m, std::vector<Collider*>* a) : point(ToB2(p)), mask(m), all(a) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(*fixture, mask) || !fixture->TestPoint(point)) return true;
    if (!all) {
      found = &ColliderOf(*fixture);
      // False ends the Box2D query, since one collider is enough.
      return false;
    }
    AddCollider(*all, ColliderOf(*fixture));
    return true;
  }
};

struct RayQuery final : b2RayCastCallback {
  uint32_t mask;
  float distance;
  HitSink& sink;

  RayQuery(uint32_t m, float d, HitSink& s) : mask(m), distance(d), sink(s) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // For Box2D, -1 means ignore this fixture and carry on with the ray at its present length.
    if (!InMask(*fixture, mask)) return -1.0f;
    // The fraction is of the whole ray: 0.25 on a ray of length 20 is a distance of 5.
    sink.Add({&ColliderOf(*fixture), FromB2(point), FromB2(normal), fraction * distance, fraction});
    return sink.all ? 1.0f : fraction;  // clip to the nearest unless every hit is wanted
  }
};

struct CastQuery final : b2QueryCallback {
  const PlacedShape& shape;
  const Sweep& sweep;
  Vec2 start;
  uint32_t mask;
  HitSink& sink;

  CastQuery(const PlacedShape& p, const Sweep& s, Vec2 c, uint32_t m, HitSink& h)
      : shape(p), sweep(s), start(c), mask(m), sink(h) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(*fixture, mask)) return true;
    Collider& collider = ColliderOf(*fixture);
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    // An overlap at the start is settled first, as a hit at distance 0, and is the only test made
    // when the query does not sweep.
    if (b2TestOverlap(shape.shape, 0, fixture->GetShape(), 0, shape.xf, xf)) {
      sink.Add(sweep.AtStart(collider, start));
      return true;
    }
    if (!sweep.sweeps) return true;
    b2ShapeCastInput input;
    // The fixture is A and the query's shape is B, so only B gets a translation and the normal
    // points from the fixture back toward the query.
    input.proxyA.Set(fixture->GetShape(), 0);
    input.proxyB.Set(shape.shape, 0);
    input.transformA = xf;
    input.transformB = shape.xf;
    input.translationB = ToB2(sweep.unit * sweep.distance);
    b2ShapeCastOutput output;
    // False means the shapes do not meet along the sweep.
    if (!b2ShapeCast(&output, &input)) return true;
    // `lambda` is the part of the sweep travelled before contact: 0.5 of a sweep of 8 gives a
    // distance of 4.
    sink.Add({&collider, FromB2(output.point), FromB2(output.normal),
              output.lambda * sweep.distance, output.lambda});
    return true;
  }
};

struct OverlapQuery final : b2QueryCallback {
  const PlacedShape& shape;
  uint32_t mask;
  Collider* found = nullptr;
  std::vector<Collider*>* all = nullptr;

  OverlapQuery(const PlacedShape& p, uint32_t m, std::vector<Collider*>* a)
      : shape(p), mask(m), all(a) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(*fixture, mask)) return true;
    if (!b2TestOverlap(shape.shape, 0, fixture->GetShape(), 0, shape.xf,
                       fixture->GetBody()->GetTransform()))
      return true;
    // As in PointQuery, a null `all` means that the first match ends the search.
    if (!all) {
      found = &ColliderOf(*fixture);
      return false;
    }
    AddCollider(*all, ColliderOf(*fixture));
    return true;
  }
};

// A tiny box around the point, because Box2D's tree is searched by box. TestPoint makes the final
// decision, so the margin adds no false hits.
b2AABB PointBox(Vec2 point) {
  b2Vec2 p = ToB2(point);
  b2Vec2 margin(b2_epsilon, b2_epsilon);
  return {p - margin, p + margin};
}

// Box2D reports fixtures in tree order; sorting by id gives callers an order that does not depend
// on it.
void SortById(std::vector<Collider*>& colliders) {
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
}

}  // namespace

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  HitSink sink;
  Sweep sweep(direction, distance);
  // Brings the bodies in line with the transforms before the world is asked anything.
  SyncTransforms();
  // Box2D's ray misses a shape it starts in; those are hits at distance 0.
  PointQuery inside(origin, mask, nullptr);
  world_->QueryAABB(&inside, PointBox(origin));
  // No hit along the ray can be nearer than distance 0, so the cast itself can be skipped.
  if (inside.found) return sweep.AtStart(*inside.found, origin);
  if (!sweep.sweeps) return {};
  RayQuery ray(mask, sweep.distance, sink);
  world_->RayCast(&ray, ToB2(origin), ToB2(origin + sweep.unit * sweep.distance));
  return sink.nearest;
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                             std::vector<RaycastHit>& results) {
  results.clear();
  HitSink sink;
  sink.all = &results;
  Sweep sweep(direction, distance);
  SyncTransforms();
  queryScratch_.clear();
  // The start hits are gathered in a member vector, which keeps its memory between calls, before
  // they are passed to the sink.
  PointQuery inside(origin, mask, &queryScratch_);
  world_->QueryAABB(&inside, PointBox(origin));
  // These go in at distance 0, so if the ray later meets another piece of the same collider,
  // AddHit keeps the start hit.
  for (Collider* collider : queryScratch_) sink.Add(sweep.AtStart(*collider, origin));
  if (sweep.sweeps) {
    RayQuery ray(mask, sweep.distance, sink);
    world_->RayCast(&ray, ToB2(origin), ToB2(origin + sweep.unit * sweep.distance));
  }
  return sink.Finish();
}

RaycastHit PhysicsWorld::ShapeCast(const QueryShape& shape, Vec2 direction, float distance,
                                   uint32_t mask) {
  HitSink sink;
  Sweep sweep(direction, distance);
  SyncTransforms();
  PlacedShape placed(shape);
  CastQuery query(placed, sweep, shape.center, mask, sink);
  // Every candidate in the swept box is tested, as a box query cannot be shortened by a hit; the
  // sink keeps the nearest. Without a sweep the translation is zero and the box is just the
  // shape's own.
  world_->QueryAABB(&query, placed.Bounds(ToB2(sweep.unit * sweep.distance)));
  return sink.nearest;
}

int PhysicsWorld::ShapeCastAll(const QueryShape& shape, Vec2 direction, float distance,
                               uint32_t mask, std::vector<RaycastHit>& results) {
  results.clear();
  HitSink sink;
  // The caller's vector is the sink's storage, so hits are merged per collider and sorted in
  // place.
  sink.all = &results;
  Sweep sweep(direction, distance);
  SyncTransforms();
  PlacedShape placed(shape);
  CastQuery query(placed, sweep, shape.center, mask, sink);
  world_->QueryAABB(&query, placed.Bounds(ToB2(sweep.unit * sweep.distance)));
  return sink.Finish();
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) {
  SyncTransforms();
  PointQuery query(point, mask, nullptr);
  world_->QueryAABB(&query, PointBox(point));
  // When several colliders contain the point, any one of them may be returned; OverlapPointAll
  // gives the full list.
  return query.found;
}

int PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t mask, std::vector<Collider*>& results) {
  results.clear();
  SyncTransforms();
  PointQuery query(point, mask, &results);
  world_->QueryAABB(&query, PointBox(point));
  SortById(results);
  return static_cast<int>(results.size());
}

Collider* PhysicsWorld::Overlap(const QueryShape& shape, uint32_t mask) {
  SyncTransforms();
  PlacedShape placed(shape);
  OverlapQuery query(placed, mask, nullptr);
  // An overlap test does not move, so the bounds are those of the shape where it stands.
  world_->QueryAABB(&query, placed.Bounds(b2Vec2(0.0f, 0.0f)));
  return query.found;
}

int PhysicsWorld::OverlapAll(const QueryShape& shape, uint32_t mask,
                             std::vector<Collider*>& results) {
  results.clear();
  SyncTransforms();
  PlacedShape placed(shape);
  OverlapQuery query(placed, mask, &results);
  world_->QueryAABB(&query, placed.Bounds(b2Vec2(0.0f, 0.0f)));
  SortById(results);
  return static_cast<int>(results.size());
}

}  // namespace engine
