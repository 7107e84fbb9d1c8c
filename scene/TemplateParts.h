#pragma once

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

/// Small builders shared by the template registrations: the pieces a template file would list.
namespace TemplateParts {

/// A new inactive object for a template, on `layer`, with `tag` when given.
engine::GameObject& NewObject(engine::Scene& scene, const char* name, int layer,
                              const char* tag = nullptr);
/// A sprite renderer showing sprite `index` of `sheet` (none when `sheet` is null).
engine::SpriteRenderer& AddSprite(engine::GameObject& object, int sortingOrder,
                                  const char* sheet = nullptr, int index = 0);
/// A named-animation player with every clip of `sheet`, playing `clip` in a loop.
void AddAnimation(engine::GameObject& object, const char* sheet, const char* clip);
/// A box collider of `size` (world units).
void AddBox(engine::GameObject& object, engine::Vec2 size, bool trigger = false);

}  // namespace TemplateParts
