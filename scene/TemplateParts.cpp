/*
 * Gives template code its common pieces: NewObject makes the object, and the Add functions each
 * attach one configured component to it. Missing sheets are tolerated, leaving the component in
 * place without its picture or clips.
 */
#include "scene/TemplateParts.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"

namespace TemplateParts {

// Created inactive, so components can be added and set up while the template itself takes no part
// in the scene.
engine::GameObject& NewObject(engine::Scene& scene, const char* name, int layer, const char* tag) {
  engine::GameObject& object = scene.CreateObject(name, nullptr, false);
  object.SetLayer(layer);
  if (tag) object.SetTag(tag);
  return object;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, int sortingOrder, const char* sheet,
                                  int index) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = sortingOrder;
  // Without a sheet, or when it fails to load, the renderer keeps its default sprite and the
  // caller can set one through the returned reference.
  if (sheet) {
    if (const engine::SpriteSheet* loaded = engine::SpriteSheets::Load(sheet)) {
      renderer.sprite = loaded->sprite(index);
    }
  }
  return renderer;
}

void AddAnimation(engine::GameObject& object, const char* sheet, const char* clip) {
  auto& animator = object.AddComponent<engine::SpriteAnimator>();
  if (const engine::SpriteSheet* loaded = engine::SpriteSheets::Load(sheet)) {
    // The clips go in first because Play looks `clip` up by name.
    animator.AddClips(*loaded);
    animator.Play(clip, true);
  }
}

void AddBox(engine::GameObject& object, engine::Vec2 size, bool trigger) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
}

}  // namespace TemplateParts
