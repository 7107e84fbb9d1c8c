#include "world/Loxo.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Transform.h"

namespace {

// Half a classic tile: from the cell's centre to its bottom edge.
constexpr float kDownToCellBottom = 0.28f;

}  // namespace

void Loxo::OnEnable() {
  BasicBox::OnEnable();
  if (auto* animator = GetComponent<engine::SpriteAnimator>()) animator->Play("Normal");
}

void Loxo::InitBox() {
  BasicBox::InitBox();
  engine::Vec3 position = transform().localPosition();
  position.y -= kDownToCellBottom;
  transform().SetLocalPosition(position);
}

void Loxo::LoxoActive() {
  if (auto* animator = GetComponent<engine::SpriteAnimator>()) animator->Play("Active");
}
