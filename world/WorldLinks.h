#pragma once

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GameMap;
class ManagerController;
class PlayerController;
class SoundController;

/// The scene singletons the blocks, items and hazards talk to, and the small steps they share.
/// Every accessor may return null (a scene built without that object); callers skip the call.
namespace WorldLinks {

PlayerController* Hero();
GameMap* Map();
ManagerController* Hub();
SoundController* Sound();

/// The hero is big right now (false without a hero).
bool HeroIsBig();
/// The hero's world position (the origin without a hero).
engine::Vec2 HeroPosition();

/// The object's world position in the plane.
engine::Vec2 PlaneOf(const engine::Transform& transform);
/// Hands the object back to the object pool (deactivates it).
void ReturnToPool(engine::GameObject& object);

}  // namespace WorldLinks
