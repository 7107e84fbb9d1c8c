#pragma once

#include <array>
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

  /// Systems run in the order they were added within each frame phase. Not owned; a system
  /// added here leaves the scene it was in before.
  void AddSystem(SceneSystem& system);
  void RemoveSystem(SceneSystem& system);

  /// The first live component of type T on an active object.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : lists_[kAll]) {
      if (!c || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  /// The first active object with this name.
  GameObject* Find(std::string_view name) const;

  SequenceRunner& sequences() { return sequences_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  size_t objectCount() const { return liveObjects_; }

 private:
  friend class GameObject;
  friend class Component;

  /// The lists a component may be on. A destroyed component's entry becomes null at once (each
  /// component knows its place in every list), and the lists close up at the end of the frame,
  /// so destroying n objects costs O(n) however big the scene is.
  enum ComponentList { kAll, kUpdate, kFixed, kLate, kStart, kListCount };

  void Register(Component& component);
  void AddToList(ComponentList list, Component& component);
  void RemoveFromLists(Component& component);
  void QueueStart(Component& component);
  void RunFixedSteps();
  void RunStarts();
  template <class Hook>
  void RunList(ComponentList list, Hook hook);
  /// Sends OnDestroy down the subtree and takes it off every list; adds it to `doomed`.
  void MarkDestroyed(GameObject& object, std::vector<GameObject*>& doomed);
  void ProcessDestroys();
  void CompactLists();
  void CompactObjects();

  static inline Scene* current_ = nullptr;

  /// Creation order; destroyed objects leave a null until the end of the frame.
  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t liveObjects_ = 0;
  std::array<std::vector<Component*>, kListCount> lists_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<SceneSystem*> systems_;
  SequenceRunner sequences_;
  DelayedCalls delayedCalls_;
  double fixedAccumulator_ = 0;
  bool listsNeedCompaction_ = false;
  bool objectsNeedCompaction_ = false;
};

}  // namespace engine
