// PhysicsWorld: finding trigger and collision contacts, and sending their hooks.

#include <algorithm>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldCallbacks.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Orders pairs by the first collider's id and then by the second's, so (1,5), (1,7) and (2,3) come
// in that order. Ids rather than addresses keep the order of hooks independent of where colliders
// lie in memory.
bool PairLess(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
  return a1->id() != a2->id() ? a1->id() < a2->id() : b1->id() < b2->id();
}

/// Another touching contact already joins the same two colliders (a shape of several pieces).
bool AlreadyTouching(b2Contact& contact, const Collider& a, const Collider& b) {
  // A contact is in the lists of both its bodies, so either would do. The non-static one is taken
  // because a static body such as a floor may carry the contacts of everything resting on it.
  b2Body* body = contact.GetFixtureA()->GetBody();
  if (body->GetType() == b2_staticBody) body = contact.GetFixtureB()->GetBody();
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    b2Contact* other = edge->contact;
    // Box2D sets the touching flag before it calls BeginContact, so without the first test the
    // contact would find itself here and no collision would be recorded.
    if (other == &contact || !other->IsTouching()) continue;
    const Collider& x = ColliderOf(*other->GetFixtureA());
    const Collider& y = ColliderOf(*other->GetFixtureB());
    // The same two colliders can appear in either order in another contact, so both orders count
    // as a match.
    if ((&x == &a && &y == &b) || (&x == &b && &y == &a)) return true;
  }
  return false;
}

// Turns one recorded contact into the view of the side that receives it. The normal points from
// the other collider toward the receiver, and the relative velocity is the other's minus its own.
// If A moves at (3,0) into a resting B with normalAtoB (1,0), A gets normal (-1,0) and velocity
// (-3,0), while B gets (1,0) and (3,0).
Collision MakeCollision(Collider& a, Collider& b, Rigidbody* otherBody, Vec2 normalAtoB,
                        Vec2 velocityA, Vec2 velocityB, const Vec2* contacts, int contactCount,
                        bool forA) {
  Collision collision;
  collision.ownCollider = forA ? &a : &b;
  collision.collider = forA ? &b : &a;
  collision.rigidbody = otherBody;
  collision.normal = forA ? -normalAtoB : normalAtoB;
  collision.relativeVelocity = forA ? velocityB - velocityA : velocityA - velocityB;
  collision.contactCount = contactCount;
  Vec2 sum{};
  for (int i = 0; i < contactCount; ++i) {
    collision.contacts[i] = contacts[i];
    sum += contacts[i];
  }
  // The mean of the contact points; with no points it stays at zero instead of dividing by zero.
  collision.point = contactCount > 0 ? sum / static_cast<float>(contactCount) : Vec2{};
  return collision;
}

}  // namespace

/// Trigger overlaps of one fixture of a kinematic body against everything non-dynamic (Box2D
/// makes no contacts between two bodies that are not dynamic).
struct PhysicsWorld::KinematicQuery final : b2QueryCallback {
  KinematicQuery(PhysicsWorld& world, b2Fixture& self, bool includeDynamic)
      : world_(world), self_(self), includeDynamic_(includeDynamic) {}

  bool ReportFixture(b2Fixture* other) override {
    b2Body* otherBody = other->GetBody();
    if (otherBody == self_.GetBody()) return true;
    // A trigger pair needs at least one sensor; two solid fixtures are left alone here.
    if (!self_.IsSensor() && !other->IsSensor()) return true;
    // Dynamic bodies normally have Box2D contacts with this one, which FindTriggerOverlaps has
    // already walked, so they are searched only when the caller asks for them.
    if (!includeDynamic_ && otherBody->GetType() == b2_dynamicBody) return true;
    Collider& a = ColliderOf(self_);
    Collider& b = ColliderOf(*other);
    if (!world_.LayersCollide(a.gameObject().layer(), b.gameObject().layer())) return true;
    // The tree query compares enlarged boxes and can report fixtures that are merely close, so the
    // exact shapes decide.
    if (b2TestOverlap(self_.GetShape(), 0, other->GetShape(), 0, self_.GetBody()->GetTransform(),
                      otherBody->GetTransform())) {
      world_.AddCurrentPair(a, b);
    }
    // Returning true keeps the query going; false would stop it at the first fixture.
    return true;
  }

  PhysicsWorld& world_;
  b2Fixture& self_;
  bool includeDynamic_;
};

// Runs inside the Box2D step, through ContactListener, so it only copies what the hook will need
// and leaves the sending to DeliverHooks. The velocities are taken before the solver responds to
// this contact, which makes them the approach velocities.
void PhysicsWorld::RecordCollisionBegin(b2Contact& contact) {
  Collider& a = ColliderOf(*contact.GetFixtureA());
  Collider& b = ColliderOf(*contact.GetFixtureB());
  if (AlreadyTouching(contact, a, b)) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  PendingHook hook{};
  hook.kind = PendingHook::Kind::kCollisionEnter;
  hook.a = &a;
  hook.b = &b;
  hook.normal = FromB2(manifold.normal);
  // Capped because MakeCollision later writes this many entries into the collision's contact
  // array.
  hook.contactCount = std::min(contact.GetManifold()->pointCount, Collision::kMaxContacts);
  b2Vec2 middle(0.0f, 0.0f);
  for (int i = 0; i < hook.contactCount; ++i) {
    hook.contacts[i] = FromB2(manifold.points[i]);
    middle += manifold.points[i];
  }
  // Points (1,0) and (3,0) give (2,0). Each body's velocity is then read at that point, so its
  // spin counts as well as its linear motion.
  if (hook.contactCount > 0) middle *= 1.0f / static_cast<float>(hook.contactCount);
  hook.velocityA =
      FromB2(contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(middle));
  hook.velocityB =
      FromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(middle));
  hook.state = PendingHook::State::kPending;
  hooks_.push_back(hook);
}

// Stores the lower id first, so ids 9 and 4 become (4,9) whichever side found the overlap.
// Removing duplicates and comparing with the last step's list both depend on this.
void PhysicsWorld::AddCurrentPair(Collider& a, Collider& b) {
  if (b.id() < a.id()) {
    currentPairs_.push_back({&b, &a});
  } else {
    currentPairs_.push_back({&a, &b});
  }
}

// Gathers the pairs that overlap now, first from Box2D's contacts and then from box queries around
// kinematic and type-changed bodies. The result is sorted and free of duplicates, as
// DiffTriggerPairs requires.
void PhysicsWorld::FindTriggerOverlaps() {
  currentPairs_.clear();
  // Box2D updates a contact's touching flag before it moves the bodies, so the flag lags a
  // step behind; test the poses the step ended with instead, as for kinematic pairs.
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) continue;
    Collider& colliderA = ColliderOf(*a);
    Collider& colliderB = ColliderOf(*b);
    // Layers can change after Box2D filtered and made the contact, so the matrix is asked again.
    if (!LayersCollide(colliderA.gameObject().layer(), colliderB.gameObject().layer())) continue;
    if (b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                      b->GetBody()->GetTransform())) {
      AddCurrentPair(colliderA, colliderB);
    }
  }
  for (Rigidbody* body : bodies_) {
    if (body->kinematic_ || body->typeChanged_) CollectKinematicOverlaps(*body);
  }
  std::sort(
      currentPairs_.begin(), currentPairs_.end(),
      [](const TriggerPair& p, const TriggerPair& q) { return PairLess(p.a, p.b, q.a, q.b); });
  // A pair turns up more than once when a shape has several pieces or when two kinematic bodies
  // find each other. Unique removes only neighbours, so the sort has to come first.
  currentPairs_.erase(std::unique(currentPairs_.begin(), currentPairs_.end()), currentPairs_.end());
}

void PhysicsWorld::CollectKinematicOverlaps(Rigidbody& body) {
  // A body that just changed type has no Box2D contacts yet: search everything for it.
  bool includeDynamic = body.typeChanged_;
  const b2Transform& xf = body.body_->GetTransform();
  for (Collider* collider : body.colliders_) {
    for (b2Fixture* fixture : collider->fixtures_) {
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, xf, 0);
      KinematicQuery query(*this, *fixture, includeDynamic);
      world_->QueryAABB(&query, box);
    }
  }
}

void PhysicsWorld::QueueTriggerHook(PendingHook::Kind kind, const TriggerPair& pair) {
  PendingHook hook{};
  hook.kind = kind;
  hook.a = pair.a;
  hook.b = pair.b;
  hook.state = PendingHook::State::kPending;
  hooks_.push_back(hook);
}

// Compares the last step's pairs with the current ones and queues the differences without sending
// them. With old pairs (1,2), (3,4) and new pairs (3,4), (5,6), it queues an exit for (1,2), then
// an enter for (5,6), and nothing for (3,4).
void PhysicsWorld::DiffTriggerPairs() {
  auto less = [](const TriggerPair& p, const TriggerPair& q) {
    return PairLess(p.a, p.b, q.a, q.b);
  };
  // Both lists are sorted: walk them together, once for exits and once for enters, so every
  // exit of the step goes out before any enter.
  for (size_t i = 0, j = 0; i < pairs_.size(); ++i) {
    while (j < currentPairs_.size() && less(currentPairs_[j], pairs_[i])) ++j;
    if (j == currentPairs_.size() || !(currentPairs_[j] == pairs_[i])) {
      QueueTriggerHook(PendingHook::Kind::kTriggerExit, pairs_[i]);
    }
  }
  for (size_t i = 0, j = 0; j < currentPairs_.size(); ++j) {
    while (i < pairs_.size() && less(pairs_[i], currentPairs_[j])) ++i;
    if (i == pairs_.size() || !(pairs_[i] == currentPairs_[j])) {
      QueueTriggerHook(PendingHook::Kind::kTriggerEnter, currentPairs_[j]);
    }
  }
  // The current pairs become the record for the next comparison; the old list is left as scratch
  // that FindTriggerOverlaps clears.
  pairs_.swap(currentPairs_);
}

void PhysicsWorld::DeliverHooks() {
  ++deliveryDepth_;
  // The size is read again on each turn and entries are reached by index, because a hook can
  // append to the list while it is walked.
  for (size_t i = 0; i < hooks_.size(); ++i) DeliverAt(i);
  --deliveryDepth_;
  // Only the outermost delivery empties the list; a nested one would pull it from under the loop
  // that is still walking it.
  if (deliveryDepth_ == 0) hooks_.clear();
}

void PhysicsWorld::DeliverAt(size_t index) {
  if (hooks_[index].cancelled || hooks_[index].state != PendingHook::State::kPending) return;
  // The state is set before any component runs, so a nested delivery cannot send the same entry
  // twice.
  hooks_[index].state = PendingHook::State::kDelivering;
  // A copy: hooks sent at once from inside this one may grow the list.
  PendingHook hook = hooks_[index];
  DeliverToSide(*hook.a, hook, true, index);
  // The first side's components may have cancelled the hook, so it is checked again before the
  // second side hears of it.
  if (HookLive(index)) DeliverToSide(*hook.b, hook, false, index);
  hooks_[index].state = PendingHook::State::kDone;
}

void PhysicsWorld::DeliverToSide(Collider& self, const PendingHook& hook, bool sideA,
                                 size_t index) {
  GameObject& own = self.gameObject();
  DeliverToObject(own, hook, sideA, index);
  // Read the body after the first delivery: a hook may have moved the collider off it.
  if (!HookLive(index) || !self.rigidbody_) return;
  GameObject& bodyObject = self.rigidbody_->gameObject();
  // A collider on a child object reports to that object first and then to the body's object; when
  // both are the same object, it is told only once.
  if (&bodyObject != &own) DeliverToObject(bodyObject, hook, sideA, index);
}

void PhysicsWorld::DeliverToObject(GameObject& object, const PendingHook& hook, bool sideA,
                                   size_t index) {
  Collider& other = sideA ? *hook.b : *hook.a;
  // The component count is read again on each turn, since a hook may add or remove components.
  for (size_t k = 0; k < object.components().size(); ++k) {
    // Hooks may deactivate or destroy anything: check before each call.
    if (!HookLive(index) || object.destroyed() || !object.activeInHierarchy()) return;
    Component& component = *object.components()[k];
    switch (hook.kind) {
      case PendingHook::Kind::kTriggerEnter:
        component.OnTriggerEnter(other);
        break;
      case PendingHook::Kind::kTriggerExit:
        component.OnTriggerExit(other);
        break;
      case PendingHook::Kind::kCollisionEnter:
        component.OnCollisionEnter(MakeCollision(*hook.a, *hook.b, other.rigidbody_, hook.normal,
                                                 hook.velocityA, hook.velocityB, hook.contacts,
                                                 hook.contactCount, sideA));
        break;
    }
  }
}

// Takes the collider out of every waiting hook and every recorded pair. With `sendExits` the exits
// it still owes are delivered before this returns; otherwise they are dropped silently.
void PhysicsWorld::LeaveAllPairs(Collider& collider, bool sendExits) {
  // Waiting hooks about it: a pending exit goes out now, anything else is dropped.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    PendingHook& hook = hooks_[i];
    if (hook.cancelled || (hook.a != &collider && hook.b != &collider)) continue;
    if (hook.state == PendingHook::State::kDone) continue;
    // A pair with a pending exit has already left `pairs_`, so the loop below would not find it
    // and the exit must be sent from here.
    bool pendingExit =
        hook.state == PendingHook::State::kPending && hook.kind == PendingHook::Kind::kTriggerExit;
    hook.cancelled = true;
    if (pendingExit && sendExits) SendExitNow(*hook.a, *hook.b);  // `hook` may dangle after
  }
  for (;;) {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const TriggerPair& pair) {
      return pair.a == &collider || pair.b == &collider;
    });
    if (it == pairs_.end()) break;
    // The pair is copied and erased before its exit is sent, so a nested call for the same
    // collider cannot send it again. The search restarts from the beginning each time because
    // hooks may change `pairs_`.
    TriggerPair pair = *it;
    pairs_.erase(it);
    if (sendExits && !EnterWasCancelled(pair)) SendExitNow(*pair.a, *pair.b);
  }
}

// True when the pair's enter was dropped before any component heard it, in which case an exit
// would have no matching enter. DeliverAt skips cancelled entries without changing their state, so
// still being pending tells a dropped enter from one cut short during delivery.
bool PhysicsWorld::EnterWasCancelled(const TriggerPair& pair) const {
  return std::any_of(hooks_.begin(), hooks_.end(), [&](const PendingHook& hook) {
    return hook.kind == PendingHook::Kind::kTriggerEnter && hook.cancelled &&
           hook.state == PendingHook::State::kPending && hook.a == pair.a && hook.b == pair.b;
  });
}

void PhysicsWorld::SendExitNow(Collider& a, Collider& b) {
  QueueTriggerHook(PendingHook::Kind::kTriggerExit, {&a, &b});
  // Raising the depth keeps a nested DeliverHooks or SendExitNow from clearing the list while this
  // entry is being delivered.
  ++deliveryDepth_;
  DeliverAt(hooks_.size() - 1);
  --deliveryDepth_;
  if (deliveryDepth_ == 0) hooks_.clear();
}

}  // namespace engine
