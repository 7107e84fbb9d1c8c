#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

/// How AddForce and AddTorque apply their amount.
enum class ForceMode : uint8_t {
  /// A force (mass·units/s²) or torque applied over the next step.
  kForce,
  /// An impulse (mass·units/s) or angular impulse that changes velocity at once.
  kImpulse,
};

/// A rigid body: the colliders on its object and on descendants without a nearer body move
/// with it. Dynamic bodies fall and respond to solid contacts; kinematic ones move only by
/// their velocity or MovePosition and push dynamic bodies aside. The body exists while the
/// component is enabled on an active object; settings made before keep until then. Its pose is
/// its transform's world position and z rotation: moving the transform by code teleports the
/// body (before the next step and before any query), and after each step the body writes its
/// pose back.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  void OnEnable() override;
  void OnDisable() override;

  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  /// Multiplies the world's gravity for this body; 0 floats.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Linear velocity in world units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 unitsPerSecond);
  /// Angular velocity in degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// A body with frozen rotation never turns from contacts or torque.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// Mass in mass units (1 by default), whatever the size of the colliders; non-positive
  /// values are ignored. Triggers carry no mass.
  float mass() const { return mass_; }
  void SetMass(float mass);

  /// Pushes the body's centre of mass; dynamic bodies only.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::kForce);
  /// Turns the body, counter-clockwise positive (mass·units²/s² or its impulse); dynamic only.
  void AddTorque(float torque, ForceMode mode = ForceMode::kForce);
  /// Moves the body to `worldPosition` over the next step, sweeping through what lies between
  /// (a teleport would not push or sense anything on the way). The body's own velocity is
  /// restored after that step. A move of 2 units or more in one step (Box2D's limit per step)
  /// jumps there instead.
  void MovePosition(Vec2 worldPosition);

  /// The body's world position (world units) and rotation (degrees) as the simulation has it,
  /// after pending transform moves.
  Vec2 position() const;
  float rotation() const;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  void CreateBody(PhysicsWorld& world);
  void DestroyBody();
  void ApplyMass();
  void Teleport();
  void BeginMove(float dt);
  void EndMove();
  /// Writes the simulated pose to the transform when it changed; records what it wrote and how
  /// far the step moved the body.
  void WriteBack();
  /// Draws the body `fraction` of the way from the last step's start to its end (0 to 1).
  void PlaceForDrawing(float fraction);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  /// Forgets the world without touching Box2D (the world is going away).
  void Orphan();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;
  uint32_t seenVersion_ = 0;
  bool kinematic_ = false;
  bool freezeRotation_ = false;
  bool massDirty_ = false;
  /// Set when the body changed between dynamic and kinematic since the last step; its trigger
  /// overlaps are searched directly for that step while Box2D rebuilds its contacts.
  bool typeChanged_ = false;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;
  std::optional<Vec2> pendingMove_;
  Vec2 velocityBeforeMove_{};
  /// Where the last step started and how far it moved the body: drawing puts the body between
  /// the two poses.
  Vec2 stepStart_{};
  Vec2 stepTravel_{};
};

}  // namespace engine
