#pragma once

#include <vector>
#include "engine/core/SceneInstance.h"

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "ui/MenuScreen.h"

namespace engine {
class UiButton;
class UiRect;
class UiSystem;
}  // namespace engine

/// A grid of buttons taller than its window (the eighty Modern levels): dragged with a finger
/// or the mouse, turned with the wheel, and followed by the key focus. Rows outside the window
/// are hidden, so nothing is drawn or pressed outside it; a scroll bar beside it says there are
/// more. Lives on the window's object; the
/// buttons are the children of `Content`, laid out row by row, `columns` to a row.
class ScrollGrid : public engine::Component, public engine::SceneInstance<ScrollGrid> {
 public:
  /// A pointer that moved this far (screen pixels) from where it went down is a drag, and its
  /// release is no tap.
  static constexpr float kDragThreshold = 12.0f;
  /// One wheel notch scrolls this many rows.
  static constexpr float kRowsPerNotch = 1.0f;

  /// The moving container of the buttons (anchored to the window's top). Scene-configured.
  engine::UiRect* Content = nullptr;
  /// The user interface, for where the window is on the screen. Scene-configured.
  engine::UiSystem* Ui = nullptr;
  /// The scroll bar's thumb (optional), anchored to the top of a track as tall as the window:
  /// as tall as the share of the rows in view and as far down as the grid is scrolled; the
  /// track hides when every row fits. Scene-configured.
  engine::UiRect* Thumb = nullptr;
  int columns = 8;
  /// Height of one row, canvas units.
  float rowHeight = 100;
  /// Rows the window shows whole.
  int visibleRows = 4;

  ScrollGrid() { SetCallbacks(kUpdate); }
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Canvas units scrolled from the top.
  float offset() const { return offset_; }
  float maxOffset() const;
  /// Scrolls so that button `index` (0-based) shows whole.
  void Reveal(int index);
  /// A pointer pressed inside the window has moved far enough to be a drag.
  bool dragged() const;
  /// The key focus's step from `from` in `direction`, or nullptr when `from` is not a button of
  /// this grid.
  engine::UiButton* Navigate(engine::UiButton* from, MenuScreen::Direction direction);

 private:
  int itemCount() const;
  int IndexOf(const engine::UiButton* button) const;
  engine::UiButton* ButtonAt(int index) const;
  bool PressedInside(engine::Vec2 point) const;
  void SetOffset(float offset);
  void ShowVisibleRows();
  int rowCount() const;
  void PlaceThumb();

  float offset_ = 0;
  int dragPointer_ = -1;
  float dragStartOffset_ = 0;
};
