/*
 * Sets up and takes down the Box2D world of one scene, keeps the lists of its bodies and colliders
 * and drives each step. Registering a collider only marks it; SyncTransforms builds its pieces
 * later, before a step or query. PhysicsStep syncs, simulates, writes poses back, and only then
 * compares trigger pairs and delivers hooks.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorldCallbacks.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, kDefaultGravityY))),
      listener_(std::make_unique<ContactListener>(*this)),
      filter_(std::make_unique<ContactFilter>(*this)) {
  std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), Layers::kAll);
  world_->SetAllowSleeping(false);
  // Box2D keeps only the raw pointers, so the listener and the filter must outlive their use by
  // world_.
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(filter_.get());
  scene_.AddSystem(*this);
  worlds_.push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Both lists let go first, because destroying the b2World frees every body and fixture they
  // point to.
  for (Collider* collider : colliders_) collider->Orphan();
  for (Rigidbody* body : bodies_) body->Orphan();
  // Reset by hand: listener_ and filter_ are declared after world_ and would otherwise be
  // destroyed before it.
  world_.reset();
  std::erase(worlds_, this);
}

PhysicsWorld* PhysicsWorld::For(const Scene& scene) {
  for (PhysicsWorld* world : worlds_) {
    if (&world->scene_ == &scene) return world;
  }
  return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
  Scene* scene = Scene::Current();
  return scene ? For(*scene) : nullptr;
}

Vec2 PhysicsWorld::gravity() const {
  return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  world_->SetGravity(ToB2(gravity));
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= Layers::kCount) return true;
  // A layerB whose bit is 0 has no place in the matrix and collides with everything, like a layerA
  // out of range.
  return (layerMatrix_[layerA] & Layers::Bit(layerB)) != 0 || Layers::Bit(layerB) == 0;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (Layers::Bit(layerA) == 0 || Layers::Bit(layerB) == 0) return;
  // Both entries are written to keep the matrix symmetric: for layers 2 and 5, bit 5 of entry 2
  // and bit 2 of entry 5.
  if (collide) {
    layerMatrix_[layerA] |= Layers::Bit(layerB);
    layerMatrix_[layerB] |= Layers::Bit(layerA);
  } else {
    layerMatrix_[layerA] &= ~Layers::Bit(layerB);
    layerMatrix_[layerB] &= ~Layers::Bit(layerA);
  }
  // Existing contacts between the two layers are judged again at the next step.
  for (Collider* collider : colliders_) {
    int layer = collider->gameObject().layer();
    if (layer != layerA && layer != layerB) continue;
    for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
  }
}

void PhysicsWorld::Register(Collider& collider) {
  colliders_.push_back(&collider);
  collider.world_ = this;
  collider.needsResolve_ = true;
  collider.shapeDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider, bool sendExits) {
  // The pairs are left last, since exit hooks may go out at once and must find the collider
  // already out of the world.
  collider.Detach();
  std::erase(colliders_, &collider);
  collider.world_ = nullptr;
  LeaveAllPairs(collider, sendExits);
}

void PhysicsWorld::Register(Rigidbody& body) {
  body.CreateBody(*this);
  bodies_.push_back(&body);
  // Colliders already enabled below it move onto the new body at the next sync.
  resolveScratch_.clear();
  body.gameObject().GetComponentsInChildren(resolveScratch_);
  for (Collider* collider : resolveScratch_) collider->needsResolve_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  // Out of the world, the body is drawn where it is.
  body.transform().SetDrawOffset({});
  body.stepTravel_ = {};
  body.DestroyBody();
  std::erase(bodies_, &body);
}

void PhysicsWorld::SyncTransforms() {
  // Bodies go first so that colliders are placed against up-to-date body frames; masses follow
  // once the fixtures are in place.
  for (Rigidbody* body : bodies_) {
    if (body->transform().worldVersion() != body->seenVersion_) body->Teleport();
  }
  for (Collider* collider : colliders_) {
    if (collider->NeedsSync()) collider->Sync(*this);
  }
  for (Rigidbody* body : bodies_) {
    if (body->massDirty_) body->ApplyMass();
  }
}

void PhysicsWorld::BeforeRender() {
  // Steps (0.02 s) and frames (1/60 s) do not line up: drawn at their last step's pose, bodies
  // would stand still one frame in six. They are drawn between their last two steps instead.
  const float fraction = Time::fixedStepFraction();
  for (Rigidbody* body : bodies_) body->PlaceForDrawing(fraction);
}

void PhysicsWorld::PhysicsStep(float dt) {
  // Written as a negation so that a NaN is turned away along with zero and negative steps.
  if (!(dt > 0.0f)) return;
  SyncTransforms();
  for (Rigidbody* body : bodies_) body->BeginMove(dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody* body : bodies_) {
    body->EndMove();
    body->WriteBack();
  }
  FindTriggerOverlaps();
  // Cleared before the hooks run, so a flag set inside a hook lasts until the next step.
  for (Rigidbody* body : bodies_) body->typeChanged_ = false;
  DiffTriggerPairs();
  // Comes last, when no loop over bodies_ is running that a hook could upset by adding or removing
  // bodies.
  DeliverHooks();
}

}  // namespace engine
