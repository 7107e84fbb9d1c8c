/*
 * Moves an awake, living walker by setting its position directly, one step per frame. Each step
 * first probes the point ahead: a wall uses up the frame and reverses the direction; otherwise the
 * sprite is turned to match and the body advances.
 */
#include "monsters/MonsterMove1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "level/GameMap.h"

void MonsterMove1::Update() {
  if (!IsLive || !IsActive) return;
  Walk();
}

bool MonsterMove1::IsWall(const engine::RaycastHit& hit) {
  if (!hit) return false;
  const engine::Collider& found = *hit.collider;
  return !(found.isTrigger() && found.gameObject().layer() == GameLayers::kBox);
}

void MonsterMove1::Walk() {
  // For a body 0.8 wide Radius is 0.41, so a walker heading left probes 0.41 left of its origin.
  float d = IsMoveLeft ? -1.0f : 1.0f;
  engine::Vec3 position = TransformMonster->position();
  uint32_t mask = GameMap::Instance ? GameMap::Instance->MonsterGroundMask : 0;
  // A zero-length ray: does anything contain the point just beyond the front edge?
  Hit = engine::Physics::Raycast({position.x + d * Radius, position.y + kProbeHeight}, {}, 0, mask);
  if (IsWall(Hit)) {
    // Only the direction flips here; the sprite follows on the next frame whose probe finds no
    // wall.
    IsMoveLeft = !IsMoveLeft;
    return;
  }
  if (IsMoveLeft && Hit && Hit.collider->gameObject().CompareTag(Tags::kBottom)) Recycle();
  if (IsMoveLeft && IsFacingRight) {
    if (_render) _render->flipX = true;
    IsFacingRight = false;
  } else if (!IsMoveLeft && !IsFacingRight) {
    if (_render) _render->flipX = false;
    IsFacingRight = true;
  }
  position.x += d * Speed * engine::Time::deltaTime();
  TransformMonster->SetPosition(position);
}
