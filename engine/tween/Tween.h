#pragma once

#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

/// A facade over the scene's tween engine whose tweens default to the ease `DefaultEase`.
/// Durations are seconds of scaled game time unless the tween is set unscaled.
template <Ease DefaultEase>
class TweenFacade {
 public:
  static TweenRef Move(Transform& t, Vec3 end, float duration) {
    return Engine().To(t, TweenProperty::Position, end, duration, DefaultEase);
  }
  static TweenRef MoveX(Transform& t, float x, float duration) {
    return Engine().To(t, TweenProperty::PositionX, {x, 0, 0}, duration, DefaultEase);
  }
  static TweenRef MoveY(Transform& t, float y, float duration) {
    return Engine().To(t, TweenProperty::PositionY, {0, y, 0}, duration, DefaultEase);
  }
  static TweenRef LocalMove(Transform& t, Vec3 end, float duration) {
    return Engine().To(t, TweenProperty::LocalPosition, end, duration, DefaultEase);
  }
  static TweenRef LocalMoveX(Transform& t, float x, float duration) {
    return Engine().To(t, TweenProperty::LocalPositionX, {x, 0, 0}, duration, DefaultEase);
  }
  static TweenRef LocalMoveY(Transform& t, float y, float duration) {
    return Engine().To(t, TweenProperty::LocalPositionY, {0, y, 0}, duration, DefaultEase);
  }
  static TweenRef Scale(Transform& t, Vec3 end, float duration) {
    return Engine().To(t, TweenProperty::LocalScale, end, duration, DefaultEase);
  }
  /// The local z angle, in degrees.
  static TweenRef RotateZ(Transform& t, float degrees, float duration) {
    return Engine().To(t, TweenProperty::EulerZ, {0, 0, degrees}, duration, DefaultEase);
  }
  /// Any float through a getter and a setter (colour channels, alpha, UI values, ...).
  static TweenRef Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                        float duration, GameObject* owner = nullptr, const void* target = nullptr) {
    return Engine().To(std::move(getter), std::move(setter), end, duration, DefaultEase, owner,
                       target);
  }
  /// Kills every tween on `target` (a transform, or what SetTarget named) without completing.
  static int Kill(const void* target, bool complete = false) {
    return TweenEngine::Current() ? TweenEngine::Current()->Kill(target, complete) : 0;
  }

 private:
  static TweenEngine& Engine() { return *TweenEngine::Current(); }
};

/// Tweens of the first kind: out-quadratic unless told otherwise.
using Tween = TweenFacade<Ease::OutQuad>;
/// Tweens of the second kind: linear unless told otherwise.
using Tween2 = TweenFacade<Ease::Linear>;

}  // namespace engine
