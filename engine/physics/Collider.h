#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// The base of every collider: a shape on its object, in the object's local frame (world scale
/// of the transform applies, a negative x scale mirrors). It exists for contacts and queries
/// only while it is enabled on an active object. It belongs to the nearest Rigidbody on its
/// object or an ancestor; with none in the chain it is static. Its layer is its object's layer,
/// read live. Contact hooks go to the components on its object and, when that differs, on its
/// body's object.
class Collider : public Component {
 public:
  /// The default material: moderate friction, no bounce.
  static constexpr float kDefaultFriction = 0.4f;
  static constexpr float kDefaultBounciness = 0.0f;

  Collider();
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  /// A trigger is never solid: it reports enter and exit with every enabled collider it
  /// overlaps, when at least one of the two belongs to a Rigidbody.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// Shift of the shape from the object's origin, in local units (scaled with the transform).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// Coulomb friction coefficient, usually in [0, 1].
  float friction() const { return friction_; }
  void SetFriction(float friction);
  /// Restitution in [0, 1]: 0 stops dead, 1 bounces back at full speed.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The world-space box around the shape, in world units, as it is now (pending transform
  /// moves are applied first). A collider that is not in the world has an empty box at its
  /// object's position.
  Bounds bounds();
  /// The Rigidbody this collider moves with, or null when it is static (or not in the world).
  Rigidbody* attachedRigidbody();
  /// Whether the world point lies inside the shape (edges count).
  bool OverlapPoint(Vec2 worldPoint);
  /// How many convex pieces the shape is made of now (0 when degenerate or not in the world).
  int shapeCount();
  /// A number unique to this collider, increasing in creation order; orders hooks and results
  /// deterministically.
  uint32_t id() const { return id_; }

 protected:
  /// Receives the collider's convex pieces, in the frame of the body that carries them.
  class ShapeSink {
   public:
    /// A convex polygon of at most 8 points, any winding; degenerate pieces are dropped.
    virtual void AddPolygon(const Vec2* points, int count) = 0;
    /// A circle; a radius of (almost) zero is dropped.
    virtual void AddCircle(Vec2 center, float radius) = 0;

   protected:
    ~ShapeSink() = default;
  };

  /// Emits the shape's pieces: `toBody` maps the object's local units into the body's frame.
  virtual void EmitShapes(const Affine2& toBody, ShapeSink& sink) const = 0;
  /// Call from a setter of the derived shape: the pieces are rebuilt before the next step or
  /// query.
  void MarkShapeDirty() { shapeDirty_ = true; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  class FixtureBuilder;

  /// Whether Sync has anything to do; inline because every query asks it of every collider.
  bool NeedsSync() const {
    const GameObject& object = gameObject();
    return object.transform().worldVersion() != seenVersion_ || object.layer() != filterLayer_ ||
           shapeDirty_ || needsResolve_;
  }
  /// Finds the body to ride on, (re)creates the pieces when their placement changed, and keeps
  /// the filter in step with the object's layer.
  void Sync(PhysicsWorld& world);
  /// The nearest enabled Rigidbody of this world on this object or an ancestor.
  Rigidbody* FindRigidbody(const PhysicsWorld& world) const;
  void AttachTo(PhysicsWorld& world, Rigidbody* rigidbody);
  /// Drops the pieces and any own static body; the collider stays registered and attaches
  /// again at the next sync.
  void Detach();
  void RebuildFixtures(const Affine2& placement);
  void DestroyFixtures();
  /// The frame of the body that carries the pieces: the Rigidbody's pose, or this object's own
  /// position and rotation for a static collider.
  Affine2 BodyFrame() const;
  /// Forgets the world without touching Box2D (the world is going away).
  void Orphan();

  PhysicsWorld* world_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;
  b2Body* staticBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Affine2 builtPlacement_{};
  uint32_t seenVersion_ = 0;
  int filterLayer_ = -1;
  bool shapeDirty_ = true;
  bool needsResolve_ = true;
  bool isTrigger_ = false;
  float friction_ = kDefaultFriction;
  float bounciness_ = kDefaultBounciness;
  Vec2 offset_{};
  uint32_t id_;

  static inline uint32_t nextId_ = 1;
};

}  // namespace engine
