/*
 * Forwards each static query to the physics world of the current scene, which is looked up anew on
 * every call, so nothing here has to be reset when the scene changes. Box and circle queries wrap
 * their parameters in a QueryShape and share the world's shape cast and overlap calls, while rays
 * and points have calls of their own. Without a world, a single query returns a default RaycastHit
 * or null, and an "All" query returns 0.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->Raycast(origin, direction, distance, mask) : RaycastHit{};
}

int Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                        std::vector<RaycastHit>& results) {
  // Cleared before the world is looked up, so that without a world the caller does not read hits
  // left over from an earlier query.
  results.clear();
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->RaycastAll(origin, direction, distance, mask, results) : 0;
}

RaycastHit Physics::BoxCast(Vec2 centre, Vec2 size, float angleDegrees, Vec2 direction,
                            float distance, uint32_t mask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // The QueryShape is a temporary that lives until this return statement is finished, so the world
  // may use the reference during the call but must not keep it. The angle turns only the box; the
  // path follows the direction alone.
  return world ? world->ShapeCast(QueryShape::Box(centre, size, angleDegrees), direction, distance,
                                  mask)
               : RaycastHit{};
}

int Physics::BoxCastAll(Vec2 centre, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                        uint32_t mask, std::vector<RaycastHit>& results) {
  results.clear();
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->ShapeCastAll(QueryShape::Box(centre, size, angleDegrees), direction,
                                     distance, mask, results)
               : 0;
}

RaycastHit Physics::CircleCast(Vec2 centre, float radius, Vec2 direction, float distance,
                               uint32_t mask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->ShapeCast(QueryShape::Circle(centre, radius), direction, distance, mask)
               : RaycastHit{};
}

int Physics::CircleCastAll(Vec2 centre, float radius, Vec2 direction, float distance, uint32_t mask,
                           std::vector<RaycastHit>& results) {
  results.clear();
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->ShapeCastAll(QueryShape::Circle(centre, radius), direction, distance, mask,
                                     results)
               : 0;
}

Collider* Physics::OverlapPoint(Vec2 point, uint32_t mask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapPoint(point, mask) : nullptr;
}

int Physics::OverlapPointAll(Vec2 point, uint32_t mask, std::vector<Collider*>& results) {
  results.clear();
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapPointAll(point, mask, results) : 0;
}

Collider* Physics::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, uint32_t mask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->Overlap(QueryShape::Box(centre, size, angleDegrees), mask) : nullptr;
}

int Physics::OverlapBoxAll(Vec2 centre, Vec2 size, float angleDegrees, uint32_t mask,
                           std::vector<Collider*>& results) {
  // The world call clears the vector too, but it is skipped when there is no world, so the clear
  // here covers that case.
  results.clear();
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapAll(QueryShape::Box(centre, size, angleDegrees), mask, results) : 0;
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, uint32_t mask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // The shape is built only in the branch that has a world to ask.
  return world ? world->Overlap(QueryShape::Circle(centre, radius), mask) : nullptr;
}

int Physics::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask,
                              std::vector<Collider*>& results) {
  results.clear();
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapAll(QueryShape::Circle(centre, radius), mask, results) : 0;
}

}  // namespace engine
