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
}

Scene::Scene() {
  Time::Reset();
  current_ = this;
}

Scene::~Scene() {
  // Roots first; each takes its subtree with it.
  while (!objects_.empty()) {
    GameObject* root = nullptr;
    for (auto& object : objects_) {
      if (!object->transform().parent()) {
        root = object.get();
        break;
      }
    }
    if (!root) root = objects_.front().get();
    DestroyImmediate(*root);
  }
  if (current_ == this) current_ = nullptr;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  object.activeSelf_ = active;
  if (parent) {
    object.transform().SetParent(parent, false);
  } else {
    object.OnParentChanged();
  }
  return object;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_ || object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  pendingDestroy_.push_back(&object);
}

void Scene::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  if (object.activeInHierarchy_) object.LeaveHierarchy();
  MarkDestroyed(object);
  object.transform().DetachFromParent();
  std::vector<GameObject*> doomed;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* current = stack.back();
    stack.pop_back();
    doomed.push_back(current);
    for (Transform* child : current->transform().children()) stack.push_back(&child->gameObject());
  }
  for (GameObject* gone : doomed) std::erase(pendingDestroy_, gone);
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
    return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
  });
}

void Scene::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  for (SceneSystem* system : systems_) system->OnObjectDestroyed(object);
  for (auto& component : object.components_) {
    Component& c = *component;
    if (c.destroyed_) continue;
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    sequences_.StopOwnedBy(&c);
    delayedCalls_.CancelAll(&c);
    for (auto* list : {&allComponents_, &updateList_, &fixedList_, &lateList_, &startQueue_}) {
      std::replace(list->begin(), list->end(), &c, static_cast<Component*>(nullptr));
    }
  }
  listsNeedCompaction_ = true;
  for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::AddSystem(SceneSystem& system) {
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
    systems_.push_back(&system);
  }
}

void Scene::RemoveSystem(SceneSystem& system) {
  std::erase(systems_, &system);
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->destroyed_ && object->activeInHierarchy_ && object->name_ == name) {
      return object.get();
    }
  }
  return nullptr;
}

void Scene::Register(Component& component) {
  allComponents_.push_back(&component);
  uint8_t callbacks = component.callbacks();
  if (callbacks & Component::kUpdate) updateList_.push_back(&component);
  if (callbacks & Component::kFixedUpdate) fixedList_.push_back(&component);
  if (callbacks & Component::kLateUpdate) lateList_.push_back(&component);
}

void Scene::QueueStart(Component& component) {
  if (component.queuedForStart_ || component.started_) return;
  component.queuedForStart_ = true;
  startQueue_.push_back(&component);
}

template <class Hook>
void Scene::RunList(std::vector<Component*>& list, Hook hook) {
  // Components added during the loop wait for the next frame (they have not started).
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) hook(*c);
  }
}

void Scene::RunStarts() {
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    c->queuedForStart_ = false;
    if (c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

void Scene::RunFixedSteps() {
  const float step = Time::fixedDeltaTime();
  fixedAccumulator_ += Time::deltaTime_;
  int steps = 0;
  // A hair of tolerance so 0.02 s of accumulated frame time runs its step despite rounding.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    Time::inFixedStep_ = true;
    RunList(fixedList_, [](Component& c) { c.FixedUpdate(); });
    for (SceneSystem* system : systems_) system->PhysicsStep(step);
    Time::inFixedStep_ = false;
    fixedAccumulator_ -= step;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame)
    fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
}

void Scene::Frame(float realDeltaSeconds) {
  float real = std::clamp(realDeltaSeconds, 0.0f, Time::kMaxFrameTime);
  Time::unscaledDeltaTime_ = real;
  Time::deltaTime_ = real * Time::timeScale_;
  Time::time_ += Time::deltaTime_;
  Time::unscaledTime_ += real;
  ++Time::frameCount_;
  sequences_.SetClock(Time::frameCount_, Time::time_, Time::unscaledTime_);

  for (SceneSystem* system : systems_) system->SampleInput();
  RunFixedSteps();
  RunStarts();
  RunList(updateList_, [](Component& c) { c.Update(); });
  sequences_.Tick();
  delayedCalls_.Fire(Time::time_);
  for (SceneSystem* system : systems_) system->Animate(Time::deltaTime_, real);
  RunList(lateList_, [](Component& c) { c.LateUpdate(); });
  for (SceneSystem* system : systems_) system->Render();
  ProcessDestroys();
  CompactLists();
}

void Scene::ProcessDestroys() {
  while (!pendingDestroy_.empty()) {
    GameObject* object = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    DestroyImmediate(*object);
  }
}

void Scene::CompactLists() {
  if (!listsNeedCompaction_) return;
  for (auto* list : {&allComponents_, &updateList_, &fixedList_, &lateList_}) {
    std::erase(*list, static_cast<Component*>(nullptr));
  }
  listsNeedCompaction_ = false;
}

}  // namespace engine
