#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Tweens of UI values, built on the tween engine's float target through one of its facades
/// (`Tween` or `Tween2`, for their default eases). Each tween's target is the component it
/// animates (so `Kill(&component)` stops it) and it ends with the component's object. Start
/// values are read when the tween starts, after any delay.
template <class Facade>
class UiTweenFacade {
 public:
  /// The alpha of an image or a text, 0..1.
  static TweenRef Fade(UiGraphic& graphic, float alpha, float duration) {
    return Facade::Float([&graphic] { return graphic.color.a; },
                         [&graphic](float a) { graphic.color.a = a; }, alpha, duration,
                         &graphic.gameObject(), &graphic);
  }
  /// The alpha of a canvas group (and so of its whole subtree).
  static TweenRef Fade(CanvasGroup& group, float alpha, float duration) {
    return Facade::Float([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; },
                         alpha, duration, &group.gameObject(), &group);
  }
  /// The colour of an image or a text, all four channels.
  static TweenRef ColorTo(UiGraphic& graphic, Color color, float duration) {
    return Blend<Color>(graphic, graphic.color, color, duration);
  }
  /// The anchored position, in canvas units.
  static TweenRef MoveAnchored(UiRect& rect, Vec2 position, float duration) {
    return Blend<Vec2>(rect, rect.anchoredPosition, position, duration);
  }
  static TweenRef MoveAnchoredX(UiRect& rect, float x, float duration) {
    return Facade::Float([&rect] { return rect.anchoredPosition.x; },
                         [&rect](float v) { rect.anchoredPosition.x = v; }, x, duration,
                         &rect.gameObject(), &rect);
  }
  static TweenRef MoveAnchoredY(UiRect& rect, float y, float duration) {
    return Facade::Float([&rect] { return rect.anchoredPosition.y; },
                         [&rect](float v) { rect.anchoredPosition.y = v; }, y, duration,
                         &rect.gameObject(), &rect);
  }
  /// The element's scale (its transform's local scale, x and y alike); like every transform
  /// tween, its target is the transform.
  static TweenRef Scale(UiRect& rect, float scale, float duration) {
    return Facade::Scale(rect.transform(), {scale, scale, rect.transform().localScale().z},
                         duration);
  }

 private:
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

  // Tweens a value of several channels as one progress 0 → 1 from the value at the start.
  template <class Value>
  static TweenRef Blend(Component& owner, Value& value, Value end, float duration) {
    auto start = std::make_shared<Value>(value);
    return Facade::Float(
        [&value, start] {
          *start = value;
          return 0.0f;
        },
        [&value, start, end](float t) { value = Lerp(*start, end, t); }, 1.0f, duration,
        &owner.gameObject(), &owner);
  }
};

/// UI tweens with out-quadratic ease unless told otherwise.
using UiTween = UiTweenFacade<Tween>;
/// UI tweens with linear ease unless told otherwise.
using UiTween2 = UiTweenFacade<Tween2>;

}  // namespace engine
