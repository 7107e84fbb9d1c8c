/*
 * Moves a column of bars upward in a loop, in local coordinates, so the column follows its parent.
 * Empty entries are skipped but keep their gap in the starting layout.
 */
#include "world/BarUpDown.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kDropAtPlacement = 1.0f;

}  // namespace

void BarUpDown::Awake() {
  for (size_t i = 0; i < Items.size(); ++i) {
    if (Items[i]) Items[i]->SetLocalPosition({0, kSpacing * static_cast<float>(i), 0});
  }
}

void BarUpDown::FixedUpdate() {
  float rise = Speed * engine::Time::deltaTime();
  for (engine::Transform* bar : Items) {
    if (!bar) continue;
    engine::Vec3 position = bar->localPosition();
    position.y += rise;
    bar->SetLocalPosition(position.y >= kWrapHeight ? engine::Vec3{} : position);
  }
}

void BarUpDown::InitBox() {
  BasicBox::InitBox();
  engine::Vec3 position = transform().localPosition();
  // Lowered after the base call, so YPosition keeps the height from before the drop.
  position.y -= kDropAtPlacement;
  transform().SetLocalPosition(position);
}
