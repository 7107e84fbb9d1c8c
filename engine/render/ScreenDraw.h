#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/TextAnchor.h"

namespace engine {

struct Sprite;

/// How a screen text is laid out and coloured.
struct TextStyle {
  /// Font size in screen pixels (the line height is about 1.2 times this).
  float fontPixels = 24;
  Color color = Color::White();
  /// Placement inside the box given to DrawText; also aligns the lines.
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Lines longer than this many pixels wrap at spaces; a word or a run of CJK characters
  /// longer than the width breaks between characters. 0 = no wrap (only at '\n').
  float wrapWidth = 0;
};

/// Screen-space drawing, used by the user interface after the world has been drawn. Coordinates
/// are pixels of the view (the letterboxed 16:9 area of the window, origin top-left, y down).
/// Every back end implements it: the window, the off-screen screenshot renderer and the headless
/// one (which measures text but draws nothing).
///
/// To draw, implement `ScreenOverlay` and register it with `RenderSystem::AddOverlay`: overlays
/// are called after the world, in the order they were added, on every back end that renders the
/// frame (so screenshots include them).
class ScreenDraw {
 public:
  virtual ~ScreenDraw() = default;

  /// The view's size in pixels (1280x720 off-screen; the letterboxed area in a window).
  virtual Vec2 screenSize() const = 0;
  /// The 16:9 reference resolution the game is laid out for (1280x720).
  static constexpr Vec2 referenceSize() { return {1280, 720}; }
  /// Screen pixels per reference pixel (view height / 720; the view is always 16:9).
  float referenceScale() const { return screenSize().y / referenceSize().y; }

  /// Draws the whole sprite stretched into `dest`, its texture multiplied by `color`.
  virtual void DrawSprite(const Sprite& sprite, const ScreenRect& dest, Color color) = 0;
  /// Draws `region` (pixels inside the sprite's own rectangle, origin its top-left) into `dest`;
  /// the building block of 9-slice images.
  virtual void DrawSpriteRegion(const Sprite& sprite, const PixelRect& region,
                                const ScreenRect& dest, Color color) = 0;
  /// Fills a rectangle with a colour (alpha blended).
  virtual void FillRect(const ScreenRect& rect, Color color) = 0;
  /// Draws `text` (UTF-8, '\n' breaks lines) inside `box` with the CJK-capable font, placed by
  /// `style.alignment`; returns the size of the drawn text block in pixels.
  virtual Vec2 DrawText(std::string_view text, const ScreenRect& box, const TextStyle& style) = 0;
  /// The size in pixels `text` would take with this font size and wrap width (0 = no wrap).
  virtual Vec2 MeasureText(std::string_view text, float fontPixels, float wrapWidth) = 0;
  /// Restricts drawing to `rect` intersected with the current clip until the matching PopClip.
  virtual void PushClip(const ScreenRect& rect) = 0;
  virtual void PopClip() = 0;
};

/// Something drawn in screen space over the world (the user interface), once per rendered frame.
class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  /// Draws this overlay through `draw`; called after the world, possibly on several back ends
  /// in one frame (window and screenshot), so it must not change state.
  virtual void DrawOverlay(ScreenDraw& draw) = 0;
};

}  // namespace engine
