/*
 * Keeps a Box2D body in step with a game object's transform and settings. While a body exists it
 * holds the live velocities; without one the fields keep them, and CreateBody and DestroyBody
 * carry the values across. Around a step, BeginMove turns a requested move into a velocity,
 * EndMove restores the old one, and WriteBack copies the resulting pose to the transform. Changes
 * that upset Box2D's mass only mark it dirty, and ApplyMass sets it later.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() {
  SetCallbacks(0);
}

Rigidbody::~Rigidbody() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::For(scene())) {
    world->Register(*this);
  } else {
    Log::Warning("Rigidbody on '" + gameObject().name() + "' has no physics world in its scene.");
  }
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  if (!body_) return;
  body_->SetType(kinematic_ ? b2_kinematicBody : b2_dynamicBody);
  // Makes the next trigger search include dynamic bodies, for which this body has no contacts yet.
  typeChanged_ = true;
  massDirty_ = true;  // Box2D resets the mass on a change of type
}

void Rigidbody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody::velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec2 unitsPerSecond) {
  velocity_ = unitsPerSecond;
  if (body_) body_->SetLinearVelocity(ToB2(unitsPerSecond));
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadiansToDegrees : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a fixed-rotation body that was given a spin.
  if (freezeRotation_) degreesPerSecond = 0.0f;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (freeze) angularVelocity_ = 0.0f;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  massDirty_ = true;  // Box2D resets the mass when the flag changes
}

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN is refused along with zero and negative masses.
  if (!(mass > 0.0f)) return;
  mass_ = mass;
  massDirty_ = true;
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  if (!body_ || kinematic_) return;
  world_->SyncTransforms();  // the response needs this body's mass as set
  if (mode == ForceMode::kForce) {
    body_->ApplyForceToCenter(ToB2(force), true);
  } else {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (!body_ || kinematic_) return;
  world_->SyncTransforms();
  if (mode == ForceMode::kForce) {
    body_->ApplyTorque(torque, true);
  } else {
    body_->ApplyAngularImpulse(torque, true);
  }
}

void Rigidbody::MovePosition(Vec2 worldPosition) {
  // Only stored here; BeginMove acts on it, and a later call before then replaces the target.
  pendingMove_ = worldPosition;
}

Vec2 Rigidbody::position() const {
  if (!body_) return transform().position().xy();
  world_->SyncTransforms();
  return FromB2(body_->GetPosition());
}

float Rigidbody::rotation() const {
  if (!body_) return transform().rotationZ();
  world_->SyncTransforms();
  return body_->GetAngle() * kRadiansToDegrees;
}

void Rigidbody::CreateBody(PhysicsWorld& world) {
  const Transform& t = transform();
  b2BodyDef def;
  def.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(t.position().xy());
  def.angle = t.rotationZ() * kDegreesToRadians;
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * kDegreesToRadians;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  world_ = &world;
  body_ = world.box2d().CreateBody(&def);
  // Records the transform version this pose came from, so that it is not taken for a later outside
  // change.
  seenVersion_ = t.worldVersion();
  massDirty_ = true;
  typeChanged_ = false;
}

void Rigidbody::DestroyBody() {
  // Colliders ride on the body's fixtures: take them off first; they find a new body (or
  // become static) at the next sync.
  while (!colliders_.empty()) colliders_.back()->Detach();
  // Must be read before the body is destroyed, so that a body created later resumes with the same
  // motion.
  velocity_ = FromB2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * kRadiansToDegrees;
  world_->box2d().DestroyBody(body_);
  body_ = nullptr;
  world_ = nullptr;
  pendingMove_.reset();
}

void Rigidbody::ApplyMass() {
  massDirty_ = false;
  if (!body_ || kinematic_) return;
  // Box2D's mass follows area × density; keep its centre and inertia shape but scale to ours.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // If Box2D computed mass 4 and inertia 2 and the set mass is 10, the scale is 2.5 and the
  // inertia becomes 5. A body without mass from its shapes gets scale 0 and so no inertia.
  float scale = data.mass > 0.0f ? mass_ / data.mass : 0.0f;
  data.mass = mass_;
  data.I *= scale;
  body_->SetMassData(&data);
}

void Rigidbody::Teleport() {
  const Transform& t = transform();
  body_->SetTransform(ToB2(t.position().xy()), t.rotationZ() * kDegreesToRadians);
  seenVersion_ = t.worldVersion();
}

void Rigidbody::BeginMove(float dt) {
  if (body_) stepStart_ = FromB2(body_->GetPosition());
  if (!pendingMove_ || !body_) return;
  // Saved before the jump case too, because EndMove restores it whenever a move was pending.
  velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
  Vec2 travel = *pendingMove_ - FromB2(body_->GetPosition());
  if (travel.Length() >= b2_maxTranslation) {
    // Box2D caps a step's travel: a move that long is a jump, not a sweep (nor drawn as one).
    body_->SetTransform(ToB2(*pendingMove_), body_->GetAngle());
    stepStart_ = *pendingMove_;
    return;
  }
  // The velocity that covers the distance in one step: 0.5 units with a `dt` of 0.02 gives 25
  // units per second.
  body_->SetLinearVelocity(ToB2(travel / dt));
}

void Rigidbody::EndMove() {
  if (!pendingMove_) return;
  pendingMove_.reset();
  if (body_) body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
}

void Rigidbody::WriteBack() {
  Transform& t = transform();
  const b2Vec2& position = body_->GetPosition();
  stepTravel_ = FromB2(position) - stepStart_;
  float angle = body_->GetAngle();
  Vec3 current = t.position();
  // Writes only what differs, so a body at rest leaves its transform untouched.
  if (current.x != position.x || current.y != position.y) {
    t.SetPosition({position.x, position.y, current.z});
  }
  float degrees = angle * kRadiansToDegrees;
  if (!freezeRotation_ && t.rotationZ() != degrees) t.SetRotationZ(degrees);
  // Taken after the writes above, so that they do not look like moves made from outside. The
  // colliders need the same, since their transforms may follow this one.
  seenVersion_ = t.worldVersion();
  for (Collider* collider : colliders_)
    collider->seenVersion_ = collider->transform().worldVersion();
}

void Rigidbody::PlaceForDrawing(float fraction) {
  // Shifts the drawing back along the last step's travel. With travel (2,0), fraction 0.25 gives
  // an offset of (-1.5,0), and fraction 1 gives none.
  transform().SetDrawOffset(stepTravel_ * (fraction - 1.0f));
}

// Unlike DestroyBody, this only forgets the world, the body and the colliders: it keeps the
// velocities but neither destroys the Box2D body nor detaches anything.
void Rigidbody::Orphan() {
  if (body_) {
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRadiansToDegrees;
  }
  world_ = nullptr;
  body_ = nullptr;
  colliders_.clear();
  pendingMove_.reset();
}

void Rigidbody::AddCollider(Collider& collider) {
  colliders_.push_back(&collider);
  // The set of fixtures affects the centre of mass and inertia, so ApplyMass has to work them out
  // again.
  massDirty_ = true;
}

void Rigidbody::RemoveCollider(Collider& collider) {
  std::erase(colliders_, &collider);
  massDirty_ = true;
}

}  // namespace engine
