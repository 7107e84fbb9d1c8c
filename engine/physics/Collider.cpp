#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Placements closer than this (in map coefficients, ~world units) are the same placement: a
// body's round trip through its transform must not rebuild its shapes every step.
constexpr float kPlacementTolerance = 1e-5f;
// Box2D merges polygon points closer than half its linear slop; a piece must keep three.
constexpr float kWeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
constexpr float kMinPieceArea = b2_linearSlop * b2_linearSlop;
constexpr float kMinCircleRadius = 0.5f * b2_linearSlop;

bool NearlyEqual(const Affine2& p, const Affine2& q) {
  return std::fabs(p.a - q.a) <= kPlacementTolerance &&
         std::fabs(p.b - q.b) <= kPlacementTolerance &&
         std::fabs(p.c - q.c) <= kPlacementTolerance &&
         std::fabs(p.d - q.d) <= kPlacementTolerance &&
         std::fabs(p.tx - q.tx) <= kPlacementTolerance &&
         std::fabs(p.ty - q.ty) <= kPlacementTolerance;
}

/// The points Box2D would keep after welding, or fewer than 3 when the piece is degenerate.
int WeldPoints(const Vec2* points, int count, b2Vec2* out) {
  int kept = 0;
  for (int i = 0; i < count && i < b2_maxPolygonVertices; ++i) {
    b2Vec2 v = ToB2(points[i]);
    bool unique = std::isfinite(v.x) && std::isfinite(v.y);
    for (int j = 0; j < kept && unique; ++j) {
      unique = b2DistanceSquared(v, out[j]) >= kWeldDistanceSquared;
    }
    if (unique) out[kept++] = v;
  }
  return kept;
}

/// The hull Box2D's polygon builder will find for the points, step for step as its gift wrap
/// does, so a piece it would refuse (and assert on) is never handed to it: rounding at large
/// coordinates can leave points whose outline has an area but whose hull Box2D finds flat.
/// Returns the hull's size, 0 for a wrap that does not close within Box2D's limit.
int BuildHull(const b2Vec2* points, int count, b2Vec2* hull) {
  int first = 0;
  for (int i = 1; i < count; ++i) {
    const b2Vec2& p = points[i];
    const b2Vec2& best = points[first];
    if (p.x > best.x || (p.x == best.x && p.y < best.y)) first = i;
  }
  int size = 0;
  int current = first;
  for (;;) {
    if (size == b2_maxPolygonVertices) return 0;
    hull[size] = points[current];
    int next = 0;
    for (int j = 1; j < count; ++j) {
      if (next == current) {
        next = j;
        continue;
      }
      b2Vec2 r = points[next] - points[current];
      b2Vec2 v = points[j] - points[current];
      float c = b2Cross(r, v);
      if (c < 0.0f) next = j;
      if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) next = j;
    }
    ++size;
    current = next;
    if (next == first) return size;
  }
}

/// The area of a hull as Box2D sums it for the centroid: a fan of triangles from its first point.
float HullArea(const b2Vec2* hull, int count) {
  float area = 0;
  for (int i = 1; i + 1 < count; ++i) {
    area += 0.5f * b2Cross(hull[i] - hull[0], hull[i + 1] - hull[0]);
  }
  return area;
}

}  // namespace

/// Turns the pieces a collider emits into fixtures on its body, dropping degenerate ones so
/// Box2D never sees a shape it would reject.
class Collider::FixtureBuilder final : public Collider::ShapeSink {
 public:
  explicit FixtureBuilder(Collider& collider) : collider_(collider) {}

  void AddPolygon(const Vec2* points, int count) override {
    b2Vec2 welded[b2_maxPolygonVertices];
    int kept = WeldPoints(points, count, welded);
    if (kept < 3) return;
    b2Vec2 hull[b2_maxPolygonVertices];
    int hullSize = BuildHull(welded, kept, hull);
    if (hullSize < 3 || !(HullArea(hull, hullSize) >= kMinPieceArea)) return;
    b2PolygonShape shape;
    shape.Set(welded, kept);
    Add(shape);
  }

  void AddCircle(Vec2 center, float radius) override {
    if (!(radius >= kMinCircleRadius) || !std::isfinite(center.x) || !std::isfinite(center.y))
      return;
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    Add(shape);
  }

 private:
  void Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = collider_.isTrigger_;
    def.density = collider_.isTrigger_ ? 0.0f : 1.0f;  // the body's mass is set as a whole
    def.friction = collider_.friction_;
    def.restitution = collider_.bounciness_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    collider_.fixtures_.push_back(collider_.body_->CreateFixture(&def));
  }

  Collider& collider_;
};

Collider::Collider() : id_(nextId_++) {
  SetCallbacks(0);
}

Collider::~Collider() {
  // Normally gone from the world in OnDisable; this covers a collider destroyed while its
  // world still holds it, without sending hooks about a half-destroyed object.
  if (world_) world_->Unregister(*this, false);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::For(scene())) {
    world->Register(*this);
  } else {
    Log::Warning("Collider on '" + gameObject().name() + "' has no physics world in its scene.");
  }
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this, true);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  MarkShapeDirty();
}

void Collider::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  MarkShapeDirty();
}

void Collider::SetFriction(float friction) {
  if (friction == friction_) return;
  friction_ = friction;
  MarkShapeDirty();
}

void Collider::SetBounciness(float bounciness) {
  if (bounciness == bounciness_) return;
  bounciness_ = bounciness;
  MarkShapeDirty();
}

Bounds Collider::bounds() {
  if (world_) world_->SyncTransforms();
  if (fixtures_.empty()) return {transform().position().xy(), {}};
  const b2Transform& xf = body_->GetTransform();
  b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
  auto include = [&](const b2Vec2& p, float radius) {
    lo = b2Min(lo, p - b2Vec2(radius, radius));
    hi = b2Max(hi, p + b2Vec2(radius, radius));
  };
  // The exact outline: Box2D's own boxes add the polygon skin.
  for (const b2Fixture* fixture : fixtures_) {
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      auto* circle = static_cast<const b2CircleShape*>(shape);
      include(b2Mul(xf, circle->m_p), circle->m_radius);
    } else {
      auto* polygon = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < polygon->m_count; ++i) include(b2Mul(xf, polygon->m_vertices[i]), 0);
    }
  }
  return Bounds::FromMinMax(FromB2(lo), FromB2(hi));
}

Rigidbody* Collider::attachedRigidbody() {
  if (world_) world_->SyncTransforms();
  return rigidbody_;
}

int Collider::shapeCount() {
  if (world_) world_->SyncTransforms();
  return static_cast<int>(fixtures_.size());
}

bool Collider::OverlapPoint(Vec2 worldPoint) {
  if (world_) world_->SyncTransforms();
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

Rigidbody* Collider::FindRigidbody(const PhysicsWorld& world) const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
      if (rigidbody && rigidbody->world_ == &world && rigidbody->body_) return rigidbody;
    }
  }
  return nullptr;
}

Affine2 Collider::BodyFrame() const {
  const Transform& frame = rigidbody_ ? rigidbody_->transform() : transform();
  return Affine2::FromTRS(frame.position().xy(), frame.rotationZ(), {1.0f, 1.0f});
}

void Collider::Sync(PhysicsWorld& world) {
  const Transform& t = transform();
  uint32_t version = t.worldVersion();
  int layer = gameObject().layer();
  if (needsResolve_ || version != seenVersion_) {
    // A move may be a new parent, and with it a different body.
    Rigidbody* rigidbody = FindRigidbody(world);
    if (rigidbody != rigidbody_ || !body_) AttachTo(world, rigidbody);
    needsResolve_ = false;
  }
  if (staticBody_ && version != seenVersion_) {
    b2Vec2 position = ToB2(t.position().xy());
    float angle = t.rotationZ() * kDegreesToRadians;
    if (position != staticBody_->GetPosition() || angle != staticBody_->GetAngle()) {
      staticBody_->SetTransform(position, angle);
    }
  }
  Affine2 placement = BodyFrame().Inverse() * t.World();
  if (shapeDirty_ || !NearlyEqual(placement, builtPlacement_)) {
    RebuildFixtures(placement);
  } else if (layer != filterLayer_) {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
  }
  filterLayer_ = layer;
  seenVersion_ = version;
}

void Collider::AttachTo(PhysicsWorld& world, Rigidbody* rigidbody) {
  Detach();
  rigidbody_ = rigidbody;
  if (rigidbody_) {
    body_ = rigidbody_->body_;
    rigidbody_->AddCollider(*this);
  } else {
    const Transform& t = transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.position().xy());
    def.angle = t.rotationZ() * kDegreesToRadians;
    staticBody_ = world.box2d().CreateBody(&def);
    body_ = staticBody_;
  }
  needsResolve_ = false;
  shapeDirty_ = true;
}

void Collider::Detach() {
  DestroyFixtures();
  if (rigidbody_) {
    rigidbody_->RemoveCollider(*this);
    rigidbody_ = nullptr;
  }
  if (staticBody_) {
    world_->box2d().DestroyBody(staticBody_);
    staticBody_ = nullptr;
  }
  body_ = nullptr;
  needsResolve_ = true;
  shapeDirty_ = true;
}

void Collider::RebuildFixtures(const Affine2& placement) {
  DestroyFixtures();
  FixtureBuilder builder(*this);
  EmitShapes(placement, builder);
  builtPlacement_ = placement;
  shapeDirty_ = false;
  if (rigidbody_) rigidbody_->massDirty_ = true;
}

void Collider::DestroyFixtures() {
  for (b2Fixture* fixture : fixtures_) body_->DestroyFixture(fixture);
  fixtures_.clear();
}

void Collider::Orphan() {
  world_ = nullptr;
  rigidbody_ = nullptr;
  body_ = nullptr;
  staticBody_ = nullptr;
  fixtures_.clear();
  needsResolve_ = true;
  shapeDirty_ = true;
}

}  // namespace engine
