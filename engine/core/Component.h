#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

/// The base of every behaviour. The engine calls the hooks below, always in this order for one
/// component: Awake (once, the first time its object is active in the hierarchy), OnEnable (each
/// time it becomes active and enabled), Start (once, before the first Update, only if enabled),
/// Update / FixedUpdate / LateUpdate (only while enabled on an active object), OnDisable,
/// OnDestroy. Contact hooks arrive after the physics step that found the contact.
class Component {
 public:
  /// Which per-frame hooks the scene calls; engine components that need none opt out so the
  /// frame does not visit them.
  enum Callback : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7 };

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// `other` entered (left) a trigger of this object, or this object's trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A solid contact began.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  /// Disabling sends OnDisable (when the object is active) but keeps sequences running.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // --- Timed sequences: owned by this component; all stop when its object leaves the active
  // hierarchy, none stop when only the component is disabled.
  /// Runs `sequence` at once up to its first wait. An inactive owner refuses it (empty handle).
  SequenceHandle StartSequence(Sequence sequence, std::string_view name = {});
  void StopSequence(const SequenceHandle& handle);
  /// Stops every sequence of this component started under `name`.
  void StopSequence(std::string_view name);
  void StopAllSequences();
  bool IsSequenceRunning(std::string_view name) const;

  // --- Delayed and repeating calls by name, in scaled game time. They survive deactivation
  // and disabling, and die with the component.
  /// Makes `operation` callable by name through Invoke.
  void RegisterInvokable(std::string name, std::function<void()> operation);
  void Invoke(std::string_view name, float delaySeconds);
  /// Calls after `firstSeconds`, then every `everySeconds` (a non-positive interval calls once).
  void InvokeRepeating(std::string_view name, float firstSeconds, float everySeconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;
  /// Runs a registered operation now; false when the name is unknown.
  bool CallInvokable(std::string_view name);

  uint8_t callbacks() const { return callbacks_; }

  /// The scene's mark for "on no list" (engine use).
  static constexpr uint32_t kNoSlot = UINT32_MAX;

 protected:
  /// Call in the constructor to skip per-frame hooks this component does not implement.
  void SetCallbacks(uint8_t mask) { callbacks_ = mask; }

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool queuedForStart_ = false;
  bool destroyed_ = false;
  /// Whether it ever started a sequence or scheduled a call: most components (tiles) never
  /// do, and their deactivation and destruction need not search the runners.
  bool ownsSequences_ = false;
  bool hasDelayedCalls_ = false;
  uint8_t callbacks_ = kAllCallbacks;
  /// Where this component sits in each of the scene's lists (Scene::ComponentList), so that
  /// destroying it costs the same however many components the scene holds.
  std::array<uint32_t, 5> listSlots_{kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};
  std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

}  // namespace engine

// Component::GetComponent is defined with GameObject; every user of Component gets both.
#include "engine/core/GameObject.h"
