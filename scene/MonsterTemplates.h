#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Collider;
class GameObject;
class Scene;
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine

class MonsterBase;

/// Registers the monster templates ("Monster1" to "Monster8", "SpawnFish"), the Modern bosses
/// ("Boss1", "Boss2") and the classic boss's shots ("BossBullet1", "BossBullet2").
void RegisterMonsterTemplates();

/// The pieces the monster templates and the monster scene objects are built from. A monster's
/// origin is at its feet, like its sprites' pivots.
namespace MonsterParts {

/// A monster's picture: its renderer and the player of its sheet's clips.
struct Art {
  engine::SpriteRenderer* renderer = nullptr;
  engine::SpriteAnimator* animator = nullptr;
};

/// A new inactive template object on the "Monster" layer, tagged "Monster".
engine::GameObject& NewMonster(engine::Scene& scene, const char* name);
/// A child of `parent` on the "Monster" layer, tagged "Monster".
engine::GameObject& NewChildMonster(engine::Scene& scene, engine::GameObject& parent,
                                    const char* name);
/// A box of `size` (units) standing on the object's origin.
engine::Collider& AddFootBox(engine::GameObject& object, engine::Vec2 size, bool trigger);
/// A trigger circle of `radius` (units) centred on the origin.
engine::Collider& AddCircle(engine::GameObject& object, float radius);
/// The first sprite of `sheet` and a player of its clips, playing `clip`.
Art AddArt(engine::GameObject& object, const char* sheet, int sortingOrder,
           const char* clip = "Move");
/// Hands a monster its picture and body collider.
void Wire(MonsterBase& monster, const Art& art, engine::Collider& collider);

}  // namespace MonsterParts
