#include "scene/MonsterTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/pool/Templates.h"
#include "monsters/Monster6.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"

using engine::GameObject;
using engine::Scene;
using engine::Templates;
namespace tuning = SceneTuning;
using namespace TemplateParts;

namespace {

// A monster: animated, a solid body and the flags its kind's template sets.
template <class Kind = MonsterBase>
void RegisterMonster(const char* name, const char* sheet) {
  Templates::Register(name, [name, sheet](Scene& scene) -> GameObject& {
    GameObject& monster = NewObject(scene, name, engine::Layers::kMonster, "Monster");
    AddSprite(monster, tuning::kMonsterSortingOrder, sheet, 0);
    AddAnimation(monster, sheet, "Move");
    AddBox(monster, {tuning::kClassicTile * 0.9f, tuning::kClassicTile * 0.9f});
    monster.AddComponent<Kind>();
    return monster;
  });
}

}  // namespace

void RegisterMonsterTemplates() {
  RegisterMonster("Monster1", "Sprites/monster1");
  RegisterMonster("Monster2", "Sprites/monster2");
  RegisterMonster("Monster3", "Sprites/monster3");
  RegisterMonster("Monster4", "Sprites/monster4");
  RegisterMonster<Monster6>("Monster6", "Sprites/monster6");
  RegisterMonster("Monster7", "Sprites/monster7");
  RegisterMonster("Monster8", "Sprites/monster8");
  // The fish spawner itself is invisible: only the fish it throws are seen.
  Templates::Register("SpawnFish", [](Scene& scene) -> GameObject& {
    return NewObject(scene, "SpawnFish", engine::Layers::kDefault);
  });
}
