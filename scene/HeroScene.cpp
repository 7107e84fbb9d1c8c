#include "scene/HeroScene.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "player/PlayerController.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"

namespace tuning = SceneTuning;

PlayerController& BuildHeroObject(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("Player");
  object.SetTag("Player");
  object.SetLayer(engine::Layers::kPlayer);
  engine::GameObject& small = scene.CreateObject("AnimationSmall", &object.transform());
  TemplateParts::AddSprite(small, tuning::kHeroSortingOrder, "Sprites/hero_small", 0);
  TemplateParts::AddAnimation(small, "Sprites/hero_small", "nghi");
  auto& hero = object.AddComponent<PlayerController>();
  hero.GroundMask = engine::Layers::GetMask({"Ground", "Box"});
  return hero;
}
