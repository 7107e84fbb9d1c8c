#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Scene;

/// The root of a screen-space user interface, drawn over the world. Its layout is written for
/// a reference resolution and scaled to the screen: the scale blends the width ratio and the
/// height ratio geometrically by `matchWidthOrHeight` (0 follows the width, 1 the height).
/// Canvases draw in `sortingOrder` (higher on top), then in the order they were enabled. A
/// canvas inside another canvas's subtree is laid out as a plain element of that one.
class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  Canvas();

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  /// The resolution the layout is written for, in canvas units.
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  /// Screen pixels per canvas unit in ConstantPixelSize mode.
  float constantScale = 1;
  int sortingOrder = 0;

  /// Screen pixels per canvas unit on a screen of `screenSize` pixels.
  float ScaleFactor(Vec2 screenSize) const;
  /// The canvas's size in canvas units on that screen.
  Vec2 SizeOn(Vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }

  /// Fills `roots` with the enabled canvases of `scene` that are not inside another canvas, in
  /// drawing order (reusing its storage, so a steady frame allocates nothing).
  static void RootCanvases(const Scene& scene, std::vector<Canvas*>& roots);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Canvas*> enabled_;
};

}  // namespace engine
