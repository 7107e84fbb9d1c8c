#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"

namespace engine {

/// Owns the scene objects and runs the frame: input, fixed physics steps, Start, Update,
/// sequences and delayed calls, animation, LateUpdate, rendering, then deferred destruction.
/// The most recently created scene is the current one (`Scene::Current()`); creating a scene
/// resets the clocks.
class Scene {
 public:
  /// The most fixed steps one frame may run; a longer backlog is dropped (the game slows down
  /// instead of spiralling).
  static constexpr int kMaxFixedStepsPerFrame = 8;

  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  static Scene* Current() { return current_; }

  /// A new object at the root (or under `parent`, at local origin). Created active unless
  /// `active` is false; components added later are awoken when it is active in the hierarchy.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
  /// Destroys the object and its subtree at the end of the frame (OnDisable, then OnDestroy).
  void Destroy(GameObject& object);
  /// Destroys at once; never call it from inside a hook of the object itself.
  void DestroyImmediate(GameObject& object);

  /// Runs one frame of `realDeltaSeconds` real time (clamped to Time::kMaxFrameTime).
  void Frame(float realDeltaSeconds);

  /// Systems run in the order they were added within each frame phase. Not owned.
  void AddSystem(SceneSystem& system);
  void RemoveSystem(SceneSystem& system);

  /// The first live component of type T on an active object.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : allComponents_) {
      if (!c || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  /// The first active object with this name.
  GameObject* Find(std::string_view name) const;

  SequenceRunner& sequences() { return sequences_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  size_t objectCount() const { return objects_.size(); }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void QueueStart(Component& component);
  void RunFixedSteps();
  void RunStarts();
  template <class Hook>
  void RunList(std::vector<Component*>& list, Hook hook);
  void MarkDestroyed(GameObject& object);
  void ProcessDestroys();
  void CompactLists();

  static inline Scene* current_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> allComponents_;
  std::vector<Component*> updateList_;
  std::vector<Component*> fixedList_;
  std::vector<Component*> lateList_;
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<SceneSystem*> systems_;
  SequenceRunner sequences_;
  DelayedCalls delayedCalls_;
  double fixedAccumulator_ = 0;
  bool listsNeedCompaction_ = false;
};

}  // namespace engine
