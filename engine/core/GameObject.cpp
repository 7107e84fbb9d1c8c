/*
 * Keeps each object's effective active state in step with its own flag and its parent's, and sends
 * components Awake, OnEnable and OnDisable when that state changes. SetActive and OnParentChanged
 * decide whether the state really changes, then EnterHierarchy or LeaveHierarchy walks the
 * components first and the children after. Start is not called here but queued on the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ParentActiveInHierarchy() const {
  const Transform* parent = transform_.parent();
  return !parent || parent->gameObject().activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  // Under an inactive parent only the own flag changes; the parent's EnterHierarchy reads it
  // later.
  if (!ParentActiveInHierarchy()) return;
  if (active && !activeInHierarchy_) {
    EnterHierarchy();
  } else if (!active && activeInHierarchy_) {
    LeaveHierarchy();
  }
}

void GameObject::OnParentChanged() {
  bool shouldBeActive = activeSelf_ && ParentActiveInHierarchy();
  if (shouldBeActive && !activeInHierarchy_) {
    EnterHierarchy();
  } else if (!shouldBeActive && activeInHierarchy_) {
    LeaveHierarchy();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_.Register(c);
  if (!activeInHierarchy_) return;
  c.awoken_ = true;
  c.Awake();
  // Awake may have deactivated the object, or disabled or destroyed the component, so all three
  // are read again.
  if (activeInHierarchy_ && c.enabled_ && !c.destroyed_) DeliverEnable(c);
}

void GameObject::DeliverEnable(Component& c) {
  // The flag pairs the hooks: no second OnEnable without an OnDisable in between.
  if (!c.enableDelivered_) {
    c.enableDelivered_ = true;
    c.OnEnable();
  }
  // QueueStart ignores a component already queued, so enabling it twice before Start queues it
  // once.
  if (!c.started_) scene_.QueueStart(c);
}

void GameObject::DeliverDisable(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.OnDisable();
}

void GameObject::EnterHierarchy() {
  activeInHierarchy_ = true;
  // Hooks may add components or children, or deactivate this object: index loops, and stop
  // as soon as the object is no longer active.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
      if (!activeInHierarchy_) return;
    }
    if (c.enabled_) {
      DeliverEnable(c);
      if (!activeInHierarchy_) return;
    }
  }
  const auto& children = transform_.children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    if (child.activeSelf_ && !child.activeInHierarchy_ && !child.destroyed_) {
      child.EnterHierarchy();
    }
    if (!activeInHierarchy_) return;
  }
}

void GameObject::LeaveHierarchy() {
  // Cleared before the hooks run, so they already see the object as inactive.
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    DeliverDisable(c);
    if (c.ownsSequences_) scene_.sequences().StopOwnedBy(&c);
  }
  const auto& children = transform_.children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    if (child.activeInHierarchy_) child.LeaveHierarchy();
  }
}

}  // namespace engine
