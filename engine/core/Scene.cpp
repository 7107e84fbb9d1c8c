/*
 * Drives every frame phase in a fixed order and manages the lifetime of objects and the lists
 * their components run from. Each object and component remembers its index in the lists that hold
 * it, so destruction can null the entry at once without shifting a list that a loop is walking.
 * Frame sets the clocks, runs the hooks, then carries out deferred destructions and closes the
 * gaps, renumbering the stored indexes. The clocks are static members of Time, shared by all
 * scenes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
  deltaTime_ = 0;
  unscaledDeltaTime_ = 0;
  time_ = 0;
  unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  inFixedStep_ = false;
  fixedStepFraction_ = 0;
}

Scene::Scene() {
  Time::Reset();
  current_ = this;
}

namespace {

// Clears `slot` in `list` when it still holds `item` there.
template <class T>
void ClearSlot(std::vector<T*>& list, uint32_t& slot, const T* item) {
  // The stored index can be stale. ProcessDestroys pops an object from slot 4, say, and a hook
  // then schedules another object, which lands in slot 4; comparing the entry keeps that newcomer
  // in the list.
  if (slot < list.size() && list[slot] == item) list[slot] = nullptr;
  slot = Component::kNoSlot;
}

}  // namespace

Scene::~Scene() {
  // Roots first, in creation order; each takes its subtree with it. Hooks may create objects
  // meanwhile, so the list is walked by index until nothing is left.
  while (liveObjects_ > 0) {
    const size_t before = liveObjects_;
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* object = objects_[i].get();
      if (object && !object->transform().parent()) DestroyImmediate(*object);
    }
    // If hooks created as many objects as were destroyed, the count has not dropped; the first
    // object left is then destroyed whatever its parent, and the walk starts again.
    if (liveObjects_ < before) continue;
    for (auto& object : objects_) {
      if (object) {
        DestroyImmediate(*object);
        break;
      }
    }
  }
  // Done after the objects are gone, because MarkDestroyed still notifies the systems. A system
  // that outlives the scene then finds no scene to remove itself from.
  for (SceneSystem* system : systems_) system->addedTo_ = nullptr;
  if (current_ == this) current_ = nullptr;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  object.sceneSlot_ = static_cast<uint32_t>(objects_.size() - 1);
  ++liveObjects_;
  // Set before the object is placed, because OnParentChanged works out the hierarchy state from
  // this flag.
  object.activeSelf_ = active;
  if (parent) {
    object.transform().SetParent(parent, false);
  } else {
    object.OnParentChanged();
  }
  return object;
}

void Scene::Destroy(GameObject& object) {
  // The pending flag keeps an object from being listed twice, which would leave a second pointer
  // to it after it is freed.
  if (object.destroyed_ || object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  object.pendingSlot_ = static_cast<uint32_t>(pendingDestroy_.size());
  pendingDestroy_.push_back(&object);
}

// OnDisable goes out first, while the subtree is still intact, then OnDestroy through
// MarkDestroyed; memory is freed only after all hooks have run.
void Scene::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  if (object.activeInHierarchy_) object.LeaveHierarchy();
  std::vector<GameObject*> doomed;
  MarkDestroyed(object, doomed);
  object.transform().DetachFromParent();
  for (GameObject* gone : doomed) {
    // An object destroyed now may also be waiting for the end of the frame; its entry must go
    // before the object is freed.
    if (gone->pendingDestroy_) ClearSlot(pendingDestroy_, gone->pendingSlot_, gone);
  }
  // Children before their parents, so no component outlives the object above it.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) objects_[(*it)->sceneSlot_].reset();
  liveObjects_ -= doomed.size();
  objectsNeedCompaction_ = true;
}

void Scene::MarkDestroyed(GameObject& object, std::vector<GameObject*>& doomed) {
  // Set before any hook, so a nested DestroyImmediate on this object returns at once. Parents
  // enter the list before their children, which the reverse walk in DestroyImmediate relies on.
  object.destroyed_ = true;
  doomed.push_back(&object);
  for (SceneSystem* system : systems_) system->OnObjectDestroyed(object);
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    // A component that never awoke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    if (c.ownsSequences_) sequences_.StopOwnedBy(&c);
    if (c.hasDelayedCalls_) delayedCalls_.CancelAll(&c);
    RemoveFromLists(c);
  }
  const auto& children = object.transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    if (!child.destroyed_) MarkDestroyed(child, doomed);
  }
}

void Scene::AddSystem(SceneSystem& system) {
  if (system.addedTo_ == this) return;
  if (system.addedTo_) system.addedTo_->RemoveSystem(system);
  systems_.push_back(&system);
  system.addedTo_ = this;
}

void Scene::RemoveSystem(SceneSystem& system) {
  if (system.addedTo_ != this) return;
  std::erase(systems_, &system);
  system.addedTo_ = nullptr;
}

SceneSystem::~SceneSystem() {
  if (addedTo_) addedTo_->RemoveSystem(*this);
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object && !object->destroyed_ && object->activeInHierarchy_ && object->name_ == name) {
      return object.get();
    }
  }
  return nullptr;
}

void Scene::Register(Component& component) {
  AddToList(kAll, component);
  uint8_t callbacks = component.callbacks();
  if (callbacks & Component::kUpdate) AddToList(kUpdate, component);
  if (callbacks & Component::kFixedUpdate) AddToList(kFixed, component);
  if (callbacks & Component::kLateUpdate) AddToList(kLate, component);
}

void Scene::AddToList(ComponentList list, Component& component) {
  // The index is what lets RemoveFromLists clear the entry without a search.
  component.listSlots_[list] = static_cast<uint32_t>(lists_[list].size());
  lists_[list].push_back(&component);
}

void Scene::RemoveFromLists(Component& component) {
  for (int list = 0; list < kListCount; ++list) {
    ClearSlot(lists_[list], component.listSlots_[list], &component);
  }
  listsNeedCompaction_ = true;
}

void Scene::QueueStart(Component& component) {
  if (component.queuedForStart_ || component.started_) return;
  component.queuedForStart_ = true;
  AddToList(kStart, component);
}

// Runs a hook on the components that are started, enabled and active at the moment their turn
// comes, since an earlier hook may have changed that. Entries are read by index because hooks can
// make the list grow and reallocate.
template <class Hook>
void Scene::RunList(ComponentList which, Hook hook) {
  std::vector<Component*>& list = lists_[which];
  // Components added during the loop wait for the next frame (they have not started).
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) hook(*c);
  }
}

// The queue's size is read on each turn, so a component queued by another's Start is started in
// this same pass, before Update.
void Scene::RunStarts() {
  std::vector<Component*>& queue = lists_[kStart];
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* c = queue[i];
    if (!c) continue;
    // Cleared even if the component is skipped below; otherwise QueueStart would refuse it when it
    // is enabled again.
    c->queuedForStart_ = false;
    c->listSlots_[kStart] = Component::kNoSlot;
    if (c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    // Set before the call, so disabling and enabling inside Start does not queue it again.
    c->started_ = true;
    c->Start();
  }
  queue.clear();
}

void Scene::RunFixedSteps() {
  const float step = Time::fixedDeltaTime();
  fixedAccumulator_ += Time::deltaTime_;
  int steps = 0;
  // A hair of tolerance so 0.02 s of accumulated frame time runs its step despite rounding.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    Time::inFixedStep_ = true;
    RunList(kFixed, [](Component& c) { c.FixedUpdate(); });
    for (SceneSystem* system : systems_) system->PhysicsStep(step);
    Time::inFixedStep_ = false;
    fixedAccumulator_ -= step;
    ++steps;
  }
  // After eight steps at most one step of backlog stays: from 0.25 s, 0.16 s is spent and the
  // remaining 0.09 s is cut to 0.02 s.
  if (steps == kMaxFixedStepsPerFrame)
    fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
  // The tolerance above can leave the accumulator slightly below zero, hence the lower clamp.
  Time::fixedStepFraction_ =
      static_cast<float>(std::clamp<double>(fixedAccumulator_ / step, 0.0, 1.0));
}

void Scene::Frame(float realDeltaSeconds) {
  float real = std::clamp(realDeltaSeconds, 0.0f, Time::kMaxFrameTime);
  Time::unscaledDeltaTime_ = real;
  Time::deltaTime_ = real * Time::timeScale_;
  Time::time_ += Time::deltaTime_;
  Time::unscaledTime_ += real;
  ++Time::frameCount_;
  // Sequences started or resumed by this frame's hooks measure their waits from these values, so
  // they are set before the first hook.
  sequences_.SetClock(Time::frameCount_, Time::time_, Time::unscaledTime_);

  for (SceneSystem* system : systems_) system->SampleInput();
  // Fixed steps come before RunStarts, so a new component gets its first FixedUpdate no earlier
  // than the frame after its Start.
  RunFixedSteps();
  RunStarts();
  RunList(kUpdate, [](Component& c) { c.Update(); });
  sequences_.Tick();
  delayedCalls_.Fire(Time::time_);
  for (SceneSystem* system : systems_) system->Animate(Time::deltaTime_, real);
  RunList(kLate, [](Component& c) { c.LateUpdate(); });
  for (SceneSystem* system : systems_) system->BeforeRender();
  for (SceneSystem* system : systems_) system->Render();
  // Destruction leaves null entries behind, so compaction has to follow it.
  ProcessDestroys();
  CompactLists();
  CompactObjects();
}

void Scene::ProcessDestroys() {
  // Hooks may schedule more objects while this runs; the loop takes those too.
  while (!pendingDestroy_.empty()) {
    GameObject* object = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    if (object) DestroyImmediate(*object);
  }
}

void Scene::CompactLists() {
  if (!listsNeedCompaction_) return;
  // The start queue is empty between frames; the others close up and renumber their slots.
  for (int which = kAll; which < kStart; ++which) {
    std::vector<Component*>& list = lists_[which];
    size_t kept = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->listSlots_[which] = static_cast<uint32_t>(kept);
      // The write position never passes the read position, so closing up in place loses no entry.
      list[kept++] = c;
    }
    list.resize(kept);
  }
  listsNeedCompaction_ = false;
}

void Scene::CompactObjects() {
  if (!objectsNeedCompaction_) return;
  size_t kept = 0;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    // DestroyImmediate indexes the list with this slot. Only the owning pointers move, so
    // references to the objects stay valid.
    objects_[i]->sceneSlot_ = static_cast<uint32_t>(kept);
    if (i != kept) objects_[kept] = std::move(objects_[i]);
    ++kept;
  }
  objects_.resize(kept);
  objectsNeedCompaction_ = false;
}

}  // namespace engine
