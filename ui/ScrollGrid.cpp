/*
 * Scrolls a grid by moving Content by offset_ and switching off the rows outside the window.
 * Wheel, drag and key focus change the offset through SetOffset, which clamps it and refreshes
 * rows and thumb through ShowVisibleRows. Update measures a drag from the offset at its press, and
 * dragged lets a button's click handler ignore the release.
 */
#include "ui/ScrollGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

using engine::Input;

void ScrollGrid::Awake() {
  ClaimInstance();
}

void ScrollGrid::OnDestroy() {
  ReleaseInstance();
}

int ScrollGrid::itemCount() const {
  return Content ? Content->transform().childCount() : 0;
}

engine::UiButton* ScrollGrid::ButtonAt(int index) const {
  if (index < 0 || index >= itemCount()) return nullptr;
  return Content->transform().GetChild(index)->gameObject().GetComponent<engine::UiButton>();
}

int ScrollGrid::IndexOf(const engine::UiButton* button) const {
  if (!button || !Content || button->transform().parent() != &Content->transform()) return -1;
  for (int i = 0; i < itemCount(); ++i) {
    if (Content->transform().GetChild(i) == &button->transform()) return i;
  }
  return -1;
}

int ScrollGrid::rowCount() const {
  // Rounds up, so a part-filled last row counts: 13 buttons in 8 columns make 2 rows.
  return columns > 0 ? (itemCount() + columns - 1) / columns : 0;
}

float ScrollGrid::maxOffset() const {
  return std::max(0.0f, static_cast<float>(rowCount() - visibleRows) * rowHeight);
}

void ScrollGrid::PlaceThumb() {
  if (!Thumb) return;
  const int rows = rowCount();
  Thumb->transform().parent()->gameObject().SetActive(rows > visibleRows);
  // Returning here keeps a zero maxOffset out of the division below. With 10 rows of 100 and 4 in
  // view, the window is 400, the thumb 400 * 4 / 10 = 160 and maxOffset 600; at offset 300 the
  // thumb sits 300 / 600 * (400 - 160) = 120 down.
  if (rows <= visibleRows) return;
  const float window = static_cast<float>(visibleRows) * rowHeight;
  const float height = window * static_cast<float>(visibleRows) / static_cast<float>(rows);
  Thumb->sizeDelta.y = height;
  Thumb->anchoredPosition.y = -offset_ / maxOffset() * (window - height);
}

void ScrollGrid::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxOffset());
  ShowVisibleRows();
}

void ScrollGrid::ShowVisibleRows() {
  PlaceThumb();
  if (!Content) return;
  Content->anchoredPosition.y = offset_;
  // A row shows while at least most of it is inside the window.
  float top = offset_ - rowHeight * 0.25f;
  // Up to a quarter of a row may be cut off. With the default sizes, offset 120 gives limits of 95
  // and 545: row 1 (100 to 200) shows, row 5 (500 to 600) doesn't.
  float bottom = offset_ + static_cast<float>(visibleRows) * rowHeight + rowHeight * 0.25f;
  for (int i = 0; i < itemCount(); ++i) {
    float rowTop = static_cast<float>(i / columns) * rowHeight;
    bool shown = rowTop >= top && rowTop + rowHeight <= bottom;
    engine::GameObject& item = Content->transform().GetChild(i)->gameObject();
    if (item.activeSelf() != shown) item.SetActive(shown);
  }
}

void ScrollGrid::Reveal(int index) {
  // Scrolls no further than needed. Index 45 in 8 columns is in row 5, at 500 to 600; from offset
  // 0 with a window of 400 the new offset is 600 - 400 = 200.
  float rowTop = static_cast<float>(index / columns) * rowHeight;
  if (rowTop < offset_) {
    SetOffset(rowTop);
  } else if (rowTop + rowHeight > offset_ + static_cast<float>(visibleRows) * rowHeight) {
    SetOffset(rowTop + rowHeight - static_cast<float>(visibleRows) * rowHeight);
  } else {
    ShowVisibleRows();
  }
}

bool ScrollGrid::PressedInside(engine::Vec2 point) const {
  if (!Ui) return false;
  const engine::UiElement* window = Ui->LayoutNow().Find(gameObject());
  return window && window->rect.Contains(point);
}

bool ScrollGrid::dragged() const {
  for (const engine::Pointer& pointer : Input::pointers()) {
    engine::Vec2 moved = pointer.position - pointer.pressPosition;
    if (std::abs(moved.y) > kDragThreshold && PressedInside(pointer.pressPosition)) return true;
  }
  return false;
}

void ScrollGrid::Update() {
  if (Input::wheel() != 0) SetOffset(offset_ - Input::wheel() * kRowsPerNotch * rowHeight);
  const engine::Pointer* drag = dragPointer_ >= 0 ? Input::GetPointer(dragPointer_) : nullptr;
  if (!drag || !drag->held) {
    dragPointer_ = -1;
    for (const engine::Pointer& pointer : Input::pointers()) {
      if (pointer.pressed && pointer.held && PressedInside(pointer.pressPosition)) {
        dragPointer_ = pointer.id;
        dragStartOffset_ = offset_;
        drag = &pointer;
        break;
      }
    }
  }
  if (drag && drag->held && Ui) {
    const engine::UiElement* window = Ui->LayoutNow().Find(gameObject());
    // Turns finger travel into canvas units: 150 pixels up at 1.5 pixels per unit adds 100 to the
    // starting offset.
    float pixelsPerUnit = window && window->pixelsPerUnit > 0 ? window->pixelsPerUnit : 1;
    // Screen y grows downwards: a finger moving up pulls the lower rows into view.
    SetOffset(dragStartOffset_ - (drag->position.y - drag->pressPosition.y) / pixelsPerUnit);
  }
  ShowVisibleRows();
}

engine::UiButton* ScrollGrid::Navigate(engine::UiButton* from, MenuScreen::Direction direction) {
  int index = IndexOf(from);
  if (index < 0) return nullptr;
  int next = index;
  switch (direction) {
    case MenuScreen::Direction::Left:
      // At a side edge the same button is returned, not nullptr, so MenuFocus keeps the focus and
      // doesn't search outside the grid.
      next = index % columns == 0 ? index : index - 1;
      break;
    case MenuScreen::Direction::Right:
      next = index % columns == columns - 1 || index + 1 >= itemCount() ? index : index + 1;
      break;
    case MenuScreen::Direction::Up:
      next = index - columns;
      break;
    case MenuScreen::Direction::Down:
      // A short last row is reached at its end: with 13 buttons, Down from index 6 aims at 14 and
      // lands on 12.
      next = std::min(index + columns, itemCount() - 1);
      break;
  }
  // Up from the first row leaves the grid (for the back button above it).
  if (next < 0) return nullptr;
  // Rows out of view are inactive and MenuFocus drops an inactive button, so the row is revealed
  // before its button is handed over.
  Reveal(next);
  return ButtonAt(next);
}
