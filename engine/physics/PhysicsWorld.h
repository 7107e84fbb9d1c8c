#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/core/Vector.h"
#include "engine/physics/QueryShape.h"
#include "engine/physics/RaycastHit.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

/// The physics of one scene, on Box2D: steps the bodies, mirrors transforms, finds trigger and
/// collision contacts and answers queries. It plugs into its scene as a SceneSystem and runs in
/// each fixed step after FixedUpdate: push transforms moved by code into the world → simulate
/// → write body poses back → send the contact hooks of that step.
///
/// Create it right after its scene (before the scene's objects: colliders and bodies join the
/// world of their scene when they are enabled) and destroy it before the scene.
///
/// Contact hooks are queued while Box2D runs and sent after the step, never from inside
/// Box2D, so hooks may create, move, deactivate and destroy objects freely. Per step they go
/// out in this order: collision enters, trigger exits, trigger enters. A trigger pair leaves
/// (exit, at once) when either collider is disabled, deactivated or destroyed. Hooks reach only
/// objects that are active and not destroyed at the moment of delivery.
///
/// Sleeping is off: every body is simulated each step, so removing what a body rests on, or
/// moving it by code, never leaves it hanging.
class PhysicsWorld final : public SceneSystem {
 public:
  /// World units per second squared.
  static constexpr float kDefaultGravityY = -9.81f;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  /// Longer (or infinite) query distances are cut to this many world units, which keeps the
  /// hit points precise in float.
  static constexpr float kMaxQueryDistance = 10000.0f;

  explicit PhysicsWorld(Scene& scene);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  /// The world of the current scene, or null.
  static PhysicsWorld* Current();
  /// The world of `scene`, or null.
  static PhysicsWorld* For(const Scene& scene);

  Scene& scene() const { return scene_; }

  /// World units per second squared; (0, −9.81) by default.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  /// Whether colliders on these two layers touch, sense or block each other (all pairs do by
  /// default). Queries are filtered by their own mask instead.
  bool LayersCollide(int layerA, int layerB) const;
  void SetLayerCollision(int layerA, int layerB, bool collide);

  /// One step of `dt` seconds (the scene calls it every fixed step).
  void PhysicsStep(float dt) override;
  /// Sets each body's draw offset so that it is drawn between its last two steps' poses.
  void BeforeRender() override;
  /// Pushes transforms moved by code into the world now (each step and query does it first).
  void SyncTransforms();

  // --- Queries: see Physics for the meaning. "All" variants clear `results` and fill it;
  // reuse the same vector and steady-state queries allocate nothing. They return the count.
  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask);
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                 std::vector<RaycastHit>& results);
  RaycastHit ShapeCast(const QueryShape& shape, Vec2 direction, float distance, uint32_t mask);
  int ShapeCastAll(const QueryShape& shape, Vec2 direction, float distance, uint32_t mask,
                   std::vector<RaycastHit>& results);
  Collider* OverlapPoint(Vec2 point, uint32_t mask);
  int OverlapPointAll(Vec2 point, uint32_t mask, std::vector<Collider*>& results);
  Collider* Overlap(const QueryShape& shape, uint32_t mask);
  int OverlapAll(const QueryShape& shape, uint32_t mask, std::vector<Collider*>& results);

  /// Bodies and colliders currently in the world (for tests and tools).
  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  int colliderCount() const { return static_cast<int>(colliders_.size()); }

 private:
  friend class Collider;
  friend class Rigidbody;
  class ContactListener;
  class ContactFilter;

  /// Two colliders in contact through a trigger, ordered by id.
  struct TriggerPair {
    Collider* a;
    Collider* b;
    bool operator==(const TriggerPair& o) const { return a == o.a && b == o.b; }
  };
  /// A contact hook waiting for the end of the step.
  struct PendingHook {
    enum class Kind : uint8_t { kCollisionEnter, kTriggerExit, kTriggerEnter };
    Kind kind;
    Collider* a;
    Collider* b;
    /// Collision data in Box2D's convention: normal from a to b, velocities of each side.
    Vec2 normal;
    Vec2 velocityA;
    Vec2 velocityB;
    Vec2 contacts[2];
    int contactCount;
    enum class State : uint8_t { kPending, kDelivering, kDone } state;
    bool cancelled;
  };
  struct KinematicQuery;

  // Membership (PhysicsWorld.cpp).
  void Register(Collider& collider);
  /// Takes the collider out; with `sendExits`, its trigger pairs get their exit hooks now.
  void Unregister(Collider& collider, bool sendExits);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  b2World& box2d() { return *world_; }

  // Contacts and hooks (PhysicsWorldContacts.cpp).
  void RecordCollisionBegin(b2Contact& contact);
  void FindTriggerOverlaps();
  void CollectKinematicOverlaps(Rigidbody& body);
  void AddCurrentPair(Collider& a, Collider& b);
  void DiffTriggerPairs();
  void QueueTriggerHook(PendingHook::Kind kind, const TriggerPair& pair);
  void DeliverHooks();
  void DeliverAt(size_t index);
  void DeliverToSide(Collider& self, const PendingHook& hook, bool sideA, size_t index);
  void DeliverToObject(GameObject& object, const PendingHook& hook, bool sideA, size_t index);
  /// Drops the collider's trigger pairs and its waiting hooks; with `sendExits` the pairs whose
  /// enter went out get their exit now.
  void LeaveAllPairs(Collider& collider, bool sendExits);
  bool EnterWasCancelled(const TriggerPair& pair) const;
  void SendExitNow(Collider& a, Collider& b);
  bool HookLive(size_t index) const { return !hooks_[index].cancelled; }

  static inline std::vector<PhysicsWorld*> worlds_;

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  std::unique_ptr<ContactFilter> filter_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  /// Bit b of entry a: layers a and b collide.
  uint32_t layerMatrix_[32];
  std::vector<Collider*> resolveScratch_;
  std::vector<Collider*> queryScratch_;

  /// Trigger pairs overlapping after the last step, sorted by the colliders' ids.
  std::vector<TriggerPair> pairs_;
  std::vector<TriggerPair> currentPairs_;
  std::vector<PendingHook> hooks_;
  /// Nesting of hook deliveries (an exit sent at once may run inside another hook).
  int deliveryDepth_ = 0;
};

}  // namespace engine
