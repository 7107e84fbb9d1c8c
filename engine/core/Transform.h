#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent, and the parent chain.
/// World values derive from the chain: positions through the composed 2D map (z adds up),
/// rotation as the sum of the chain's z angles, scale as the product of the chain's scales.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  /// Euler angles in degrees; only z turns the drawing and the physics, x and y are kept.
  const Vec3& localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vec3& degrees);
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);

  /// World position (world units).
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  /// World rotation about z, in degrees.
  float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  /// World scale: the product of the chain's local scales.
  Vec3 lossyScale() const;

  Vec2 TransformPoint(Vec2 local) const { return World().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return World().Inverse().Apply(world); }
  Vec2 TransformVector(Vec2 local) const { return World().ApplyVector(local); }
  /// The local-to-world map of the plane.
  const Affine2& World() const;
  /// Where the transform is drawn: `World()` moved by its own and its ancestors' draw offsets.
  Affine2 DrawWorld() const;
  /// A world-space shift applied only when drawing (the physics puts a body between its last
  /// two steps with it). It changes nothing else: not the pose, not `worldVersion()`.
  void SetDrawOffset(Vec2 offset) { drawOffset_ = offset; }
  Vec2 drawOffset() const { return drawOffset_; }

  Transform* parent() const { return parent_; }
  /// Moves this transform under `parent` (nullptr = scene root), keeping its world pose when
  /// `keepWorld` is set, else keeping its local values. It becomes the parent's last child.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  /// The first direct child with this name; "a/b" walks down several levels.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  /// Changes whenever the world pose of this transform may have changed (own or an ancestor's
  /// edit). Systems that mirror transforms (physics) compare it with the value they last saw.
  uint32_t worldVersion() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void Recompute() const;
  void DetachFromParent();
  /// Becomes `parent`'s last child and marks the subtree's world pose stale.
  void MoveUnder(Transform* parent);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};

  mutable bool dirty_ = true;
  mutable Affine2 world_{};
  mutable float worldZ_ = 0;
  mutable float worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
  Vec2 drawOffset_{};
  uint32_t version_ = 1;
};

}  // namespace engine
