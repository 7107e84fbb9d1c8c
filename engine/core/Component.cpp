/*
 * Connects a component to its object and scene. Enable changes are delivered through the owner,
 * while sequences and delayed calls live in the scene's runners, keyed by this component. A
 * delayed call stores only a name; when it falls due, the runner calls CallInvokable, which looks
 * up the operation in invokables_. The transform and scene accessors need an owner, and the
 * methods that reach the runners check for one first.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

Scene& Component::scene() const {
  return owner_->scene();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag is kept even when the object is inactive, though no hook is delivered then.
  enabled_ = enabled;
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
  if (enabled) {
    owner_->DeliverEnable(*this);
  } else {
    owner_->DeliverDisable(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
}

SequenceHandle Component::StartSequence(Sequence sequence, std::string_view name) {
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
    Log::Warning("Sequence '" + std::string(name) + "' not started: object '" +
                 (owner_ ? owner_->name() : std::string("?")) + "' is inactive.");
    return {};
  }
  // Marked before Start, because the sequence runs its first part inside that call and could
  // already deactivate the object, whose clean-up relies on the mark.
  ownsSequences_ = true;
  return scene().sequences().Start(std::move(sequence), this, name);
}

void Component::StopSequence(const SequenceHandle& handle) {
  if (owner_) scene().sequences().Stop(handle.id());
}

void Component::StopSequence(std::string_view name) {
  if (owner_) scene().sequences().StopNamed(this, name);
}

void Component::StopAllSequences() {
  if (owner_) scene().sequences().StopOwnedBy(this);
}

bool Component::IsSequenceRunning(std::string_view name) const {
  return owner_ && scene().sequences().IsRunningNamed(this, name);
}

void Component::RegisterInvokable(std::string name, std::function<void()> operation) {
  for (auto& entry : invokables_) {
    if (entry.first == name) {
      // Registering a name again replaces its operation, so calls already pending under it run the
      // new one.
      entry.second = std::move(operation);
      return;
    }
  }
  invokables_.emplace_back(std::move(name), std::move(operation));
}

void Component::Invoke(std::string_view name, float delaySeconds) {
  // An interval of zero makes the runner drop the call after it has fired once.
  InvokeRepeating(name, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view name, float firstSeconds, float everySeconds) {
  if (!owner_ || destroyed_) return;
  hasDelayedCalls_ = true;
  // The due time is absolute: at game time 10, a first delay of 2 and an interval of 3 fall due at
  // 12, 15 and 18. The name is not checked here; an unknown one is only warned about when the call
  // fires.
  scene().delayedCalls().Schedule(this, name, Time::timeAsDouble() + firstSeconds, everySeconds);
}

void Component::CancelInvoke(std::string_view name) {
  if (owner_) scene().delayedCalls().Cancel(this, name);
}

void Component::CancelInvoke() {
  if (owner_) scene().delayedCalls().CancelAll(this);
}

bool Component::IsInvoking(std::string_view name) const {
  return owner_ && scene().delayedCalls().IsPending(this, name);
}

bool Component::IsInvoking() const {
  return owner_ && scene().delayedCalls().IsPending(this);
}

bool Component::CallInvokable(std::string_view name) {
  auto it = std::find_if(invokables_.begin(), invokables_.end(),
                         [&](const auto& entry) { return entry.first == name; });
  if (it == invokables_.end()) {
    Log::Warning("Invoke: no operation named '" + std::string(name) + "' on '" +
                 (owner_ ? owner_->name() : std::string("?")) + "'.");
    return false;
  }
  // A copy: the operation may register more operations and move the table.
  std::function<void()> operation = it->second;
  operation();
  return true;
}

}  // namespace engine
