/*
 * Keeps a tree of transforms whose world values are cached and worked out on demand. Setters store
 * local values and mark the subtree stale; world readers first bring the parent chain up to date,
 * then cache their own result. This rests on one invariant: below a stale transform everything is
 * stale, so marking can stop early and a clean transform has only clean ancestors. Parent and
 * child links are changed together, and moves restore the world pose through the new parent when
 * asked.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A parent scaled to zero cannot be undone, so the result falls back to 0 instead of infinity.
float SafeDivide(float value, float by) {
  return std::fabs(by) > 1e-12f ? value / by : 0.0f;
}
}  // namespace

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
  localEuler_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() {
  // A dirty transform's descendants are all dirty already: nothing below can be clean.
  if (dirty_) return;
  dirty_ = true;
  // Edits made while already stale return above, so several edits between two world reads raise
  // the version once.
  ++version_;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::Recompute() const {
  if (!dirty_) return;
  Affine2 local =
      Affine2::FromTRS(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
  if (parent_) {
    // World() refreshes the parent first; its other cached fields are read directly below and
    // would be stale without this call.
    const Affine2& parentWorld = parent_->World();
    world_ = parentWorld * local;
    // With the parent at z 5 and z scale 2, a local z of 3 gives 5 + 3 * 2 = 11.
    worldZ_ = parent_->worldZ_ + localPosition_.z * parent_->worldScale_.z;
    worldRotation_ = parent_->worldRotation_ + localEuler_.z;
    const Vec3& ps = parent_->worldScale_;
    worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
  } else {
    world_ = local;
    worldZ_ = localPosition_.z;
    worldRotation_ = localEuler_.z;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

const Affine2& Transform::World() const {
  Recompute();
  return world_;
}

Affine2 Transform::DrawWorld() const {
  Affine2 drawn = World();
  for (const Transform* t = this; t; t = t->parent_) {
    // Offsets are in world space, so an ancestor's shift is added as it is, without its rotation
    // or scale.
    drawn.tx += t->drawOffset_.x;
    drawn.ty += t->drawOffset_.y;
  }
  return drawn;
}

Vec3 Transform::position() const {
  Recompute();
  return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPosition(const Vec3& world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  Vec2 local = parent_->World().Inverse().Apply(world.xy());
  parent_->Recompute();
  // Undoes the depth sum: world 11 under a parent at 5 with scale 2 gives local 3.
  float z = SafeDivide(world.z - parent_->worldZ_, parent_->worldScale_.z);
  SetLocalPosition({local.x, local.y, z});
}

float Transform::rotationZ() const {
  Recompute();
  return worldRotation_;
}

void Transform::SetRotationZ(float worldDegrees) {
  float parentRotation = parent_ ? parent_->rotationZ() : 0.0f;
  SetLocalEulerAngles({localEuler_.x, localEuler_.y, worldDegrees - parentRotation});
}

Vec3 Transform::lossyScale() const {
  Recompute();
  return worldScale_;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Takes the first match at each level and never backs up: for "a/b", a second "a" is not tried
// when the first has no "b". An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (current && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as its own child here, which lets SetParent also refuse a transform as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  // The reverse iterator's base() lies one past the element found, hence the minus one.
  auto& siblings = parent_->children_;
  // From the back: the child leaving is most often the last one (pools, level teardown).
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) {
    if (parent) SetAsLastSibling();
    return;
  }
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  if (keepWorld) {
    // The pose is read before the move: the old chain is gone afterwards.
    Vec3 worldPosition = position();
    float worldRotation = rotationZ();
    Vec3 worldScale = lossyScale();
    MoveUnder(parent);
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent of scale 2 becomes local 3.
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
    localEuler_.z = worldRotation - (parent_ ? parent_->rotationZ() : 0.0f);
    MarkDirty();
    SetPosition(worldPosition);
  } else {
    // Local values stay: the world pose is worked out when someone next asks for it.
    MoveUnder(parent);
  }
  // Called last, so the owner sees the new links and local values.
  owner_.OnParentChanged();
}

// Clearing the flag also makes the version rise when this transform was already stale.
void Transform::MoveUnder(Transform* parent) {
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  dirty_ = false;  // force MarkDirty to propagate from here
  MarkDirty();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  // The index counts the list without this child: moving A to 2 in A, B, C gives B, C, A. Clamping
  // here also lets SetAsLastSibling pass the full child count.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

}  // namespace engine
