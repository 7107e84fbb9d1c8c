#pragma once

// Box2D's callback interfaces, adapted to the world; private to engine/physics.

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

inline Collider& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Records solid contacts that begin during a step; sent as hooks after it.
class PhysicsWorld::ContactListener final : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
    world_.RecordCollisionBegin(*contact);
  }

 private:
  PhysicsWorld& world_;
};

/// The layer matrix, read from the objects' layers as they are now.
class PhysicsWorld::ContactFilter final : public b2ContactFilter {
 public:
  explicit ContactFilter(const PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return world_.LayersCollide(ColliderOf(*a).gameObject().layer(),
                                ColliderOf(*b).gameObject().layer());
  }

 private:
  const PhysicsWorld& world_;
};

}  // namespace engine
