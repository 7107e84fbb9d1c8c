#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class Scene;
class Transform;
class TweenEngine;
struct TweenData;

/// How a tween of several loops repeats: from the start each time, or every second loop
/// backwards (yoyo).
enum class LoopType : uint8_t { Restart, Yoyo };

/// What a tween animates. Transform properties are built in; anything else goes through a
/// float getter and setter (colours, alpha and UI values are such additions).
enum class TweenProperty : uint8_t {
  Position,
  PositionX,
  PositionY,
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  LocalScale,
  EulerZ,
  Custom,
};

/// A handle to a tween, for setting it up right after creation and for stopping it later.
/// Every call on a finished tween's handle does nothing.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenEngine* engine, uint32_t slot, uint32_t generation)
      : engine_(engine), slot_(slot), generation_(generation) {}

  TweenRef& SetEase(Ease ease);
  /// Seconds before the tween starts; its start value is read when the delay is over.
  TweenRef& SetDelay(float seconds);
  /// `count` loops (-1: endless), each restarting or alternating direction.
  TweenRef& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Called at the end of every loop, the last one included.
  TweenRef& OnStepComplete(std::function<void()> callback);
  /// Called once when the last loop ends (never for endless or killed tweens).
  TweenRef& OnComplete(std::function<void()> callback);
  /// The identity `Kill(target)` matches; transform tweens default to their transform.
  TweenRef& SetTarget(const void* target);
  /// Count real time instead of scaled game time.
  TweenRef& SetUnscaled(bool unscaled = true);
  /// Stops the tween; with `complete` it first jumps to its final value and calls OnComplete.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  TweenData* Data() const;
  TweenEngine* engine_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// A tween's state; owned by the engine, reused between tweens.
struct TweenData {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool alive = false;
  bool started = false;
  bool unscaled = false;
  TweenProperty property = TweenProperty::Custom;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  uint8_t dimensions = 1;
  Transform* transform = nullptr;
  GameObject* owner = nullptr;
  const void* target = nullptr;
  std::function<float()> getter;
  std::function<void(float)> setter;
  float start[3] = {0, 0, 0};
  float end[3] = {0, 0, 0};
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  int loops = 1;
  int loopsDone = 0;
  uint64_t createdInPass = 0;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
};

/// Runs every tween of a scene in the frame's Animate phase: one engine behind the two facades
/// (`Tween`, default out-quadratic, and `Tween2`, default linear). Tweens keep running on
/// inactive objects and die with a destroyed one.
class TweenEngine : public SceneSystem {
 public:
  /// Tween slots made with the engine; more are made when more tweens run at once.
  static constexpr uint32_t kInitialSlots = 64;

  explicit TweenEngine(Scene& scene);
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;
  ~TweenEngine() override;

  /// The engine of the scene created last.
  static TweenEngine* Current() { return current_; }

  /// A tween of a transform property towards `end` (only the components the property uses).
  TweenRef To(Transform& transform, TweenProperty property, Vec3 end, float duration, Ease ease);
  /// A tween of any float through a getter and a setter; `owner` (optional) ends it when the
  /// object is destroyed.
  TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration, Ease ease, GameObject* owner = nullptr, const void* target = nullptr);

  /// Kills every tween whose target is `target`; returns how many.
  int Kill(const void* target, bool complete = false);
  size_t activeCount() const;

  void Animate(float dt, float unscaledDt) override;
  void OnObjectDestroyed(GameObject& object) override;

 private:
  friend class TweenRef;
  TweenData& Allocate(Ease ease, float duration);
  TweenRef RefTo(const TweenData& tween) { return TweenRef(this, tween.slot, tween.generation); }
  TweenData* Get(uint32_t slot, uint32_t generation) const;
  void Advance(TweenData& tween, float dt);
  void Apply(TweenData& tween, float progress);
  void ReadStart(TweenData& tween);
  void Finish(TweenData& tween, bool callOnComplete);
  void Free(TweenData& tween);

  static inline TweenEngine* current_ = nullptr;
  Scene& scene_;
  std::vector<std::unique_ptr<TweenData>> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> freedDuringPass_;
  uint64_t pass_ = 1;
  bool animating_ = false;
};

}  // namespace engine
