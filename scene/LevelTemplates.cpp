#include "scene/LevelTemplates.h"

#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextMesh.h"
#include "level/Pipe.h"
#include "monsters/Monster6.h"
#include "scene/SceneTuning.h"
#include "world/BasicItem.h"

using engine::GameObject;
using engine::Scene;
using engine::Templates;
using engine::Vec2;
namespace tuning = SceneTuning;

namespace {

GameObject& NewTemplateObject(Scene& scene, const char* name, int layer, const char* tag) {
  GameObject& object = scene.CreateObject(name, nullptr, false);
  object.SetLayer(layer);
  if (tag) object.SetTag(tag);
  return object;
}

engine::SpriteRenderer& AddSprite(GameObject& object, int sortingOrder, const char* sheet = nullptr,
                                  int index = 0) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = sortingOrder;
  if (sheet) {
    if (const engine::SpriteSheet* loaded = engine::SpriteSheets::Load(sheet)) {
      renderer.sprite = loaded->sprite(index);
    }
  }
  return renderer;
}

/// An animated actor: its sheet's clips, playing `clip`.
void AddAnimation(GameObject& object, const char* sheet, const char* clip) {
  auto& animator = object.AddComponent<engine::SpriteAnimator>();
  if (const engine::SpriteSheet* loaded = engine::SpriteSheets::Load(sheet)) {
    animator.AddClips(*loaded);
    animator.Play(clip, true);
  }
}

void AddBox(GameObject& object, Vec2 size, bool trigger = false) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
}

const Vec2 kTileSize{tuning::kClassicTile, tuning::kClassicTile};

// A block the hero strikes from below: a tile-sized solid on the "Box" layer.
void RegisterBlock(const char* name, const char* sheet = nullptr, int index = 0,
                   bool solid = true) {
  Templates::Register(name, [name, sheet, index, solid](Scene& scene) -> GameObject& {
    GameObject& block = NewTemplateObject(scene, name, engine::Layers::kBox, nullptr);
    AddSprite(block, tuning::kBlockSortingOrder, sheet, index);
    // Hidden blocks are triggers until revealed.
    AddBox(block, kTileSize, !solid);
    block.AddComponent<BasicItem>();
    return block;
  });
}

// An item or hazard the item layer places.
void RegisterItem(const char* name, int layer, const char* tag, const char* sheet, int index,
                  Vec2 size, bool trigger) {
  Templates::Register(name, [=](Scene& scene) -> GameObject& {
    GameObject& item = NewTemplateObject(scene, name, layer, tag);
    AddSprite(item, tuning::kItemSortingOrder, sheet, index);
    AddBox(item, size, trigger);
    item.AddComponent<BasicItem>();
    return item;
  });
}

// A monster: animated, a solid body and the flags its kind's template sets.
template <class Kind = MonsterBase>
void RegisterMonster(const char* name, const char* sheet) {
  Templates::Register(name, [name, sheet](Scene& scene) -> GameObject& {
    GameObject& monster = NewTemplateObject(scene, name, engine::Layers::kMonster, "Monster");
    AddSprite(monster, tuning::kMonsterSortingOrder, sheet, 0);
    AddAnimation(monster, sheet, "Move");
    AddBox(monster, {tuning::kClassicTile * 0.9f, tuning::kClassicTile * 0.9f});
    monster.AddComponent<Kind>();
    return monster;
  });
}

void RegisterTileAndGround() {
  Templates::Register("Tile", [](Scene& scene) -> GameObject& {
    GameObject& tile = NewTemplateObject(scene, "Tile", engine::Layers::kDefault, nullptr);
    AddSprite(tile, tuning::kTileSortingOrder);
    return tile;
  });
  Templates::Register("Collider", [](Scene& scene) -> GameObject& {
    GameObject& ground = NewTemplateObject(scene, "Collider", engine::Layers::kGround, "Ground");
    ground.AddComponent<engine::PolygonCollider>();
    return ground;
  });
  Templates::Register("TileBoxCollider", [](Scene& scene) -> GameObject& {
    GameObject& ground =
        NewTemplateObject(scene, "TileBoxCollider", engine::Layers::kGround, "Ground");
    AddBox(ground, {0.32f, 0.32f});
    return ground;
  });
}

void RegisterPipe() {
  Templates::Register("Pipe", [](Scene& scene) -> GameObject& {
    GameObject& pipe = NewTemplateObject(scene, "Pipe", tuning::kPipeLayer, "Pipe");
    AddBox(pipe, {1.12f, 0.56f});
    pipe.AddComponent<Pipe>();
    GameObject& label = scene.CreateObject("Label", &pipe.transform());
    label.transform().SetLocalPosition({0, tuning::kPipeLabelHeight, 0});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.characterSize = tuning::kPipeLabelSize;
    text.sortingOrder = tuning::kPipeSortingOrder;
    return pipe;
  });
}

}  // namespace

void RegisterLevelTemplates() {
  engine::Layers::Define(tuning::kPipeLayer, "Pipe");
  RegisterTileAndGround();
  RegisterPipe();

  RegisterBlock("Block");
  RegisterBlock("CoinBox");
  RegisterBlock("StarBox");
  RegisterBlock("HiddenCoinBox");
  RegisterBlock("MushroomBox");
  RegisterBlock("MushroomLiveHiddenNormalBox");
  RegisterBlock("MushroomHiddenBox");
  RegisterBlock("CoinBoxHidden", nullptr, 0, false);
  RegisterBlock("MushroomLiveHiddenBox", nullptr, 0, false);

  RegisterItem("Coin", engine::Layers::kCoin, "Coin", "Sprites/coin", 0,
               {tuning::kCoinRadius * 2, tuning::kCoinRadius * 2}, true);
  RegisterItem("Loxo", engine::Layers::kBox, "Loxo", "Sprites/spring", 0, kTileSize, false);
  RegisterItem("BarUpDown", engine::Layers::kGround, "Ground", "Sprites/hazards", 9,
               {tuning::kClassicTile * 3, 0.24f}, false);
  RegisterItem("Gun", engine::Layers::kBox, nullptr, "Sprites/hazards", 4, kTileSize, false);
  RegisterItem("GunBullet2", engine::Layers::kMonster, "GunBullet", "Sprites/hazards", 6,
               {0.5f, 0.4f}, true);
  RegisterItem("FireUpDown", engine::Layers::kMonster, "FireRotate", "Sprites/hazards", 2,
               {0.4f, 0.4f}, true);
  RegisterItem("FireRotate", engine::Layers::kMonster, "FireRotate", "Sprites/hazards", 0,
               {0.24f, 0.24f}, true);
  RegisterItem("BayChong", engine::Layers::kMonster, "FireRotate", "Sprites/hazards", 2, kTileSize,
               true);
  // Invisible: walkers turn at it, nothing else sees it.
  RegisterItem("LimitMonster", engine::Layers::kGround, nullptr, nullptr, 0, kTileSize, true);

  RegisterMonster("Monster1", "Sprites/monster1");
  RegisterMonster("Monster2", "Sprites/monster2");
  RegisterMonster("Monster3", "Sprites/monster3");
  RegisterMonster("Monster4", "Sprites/monster4");
  RegisterMonster<Monster6>("Monster6", "Sprites/monster6");
  RegisterMonster("Monster7", "Sprites/monster7");
  RegisterMonster("Monster8", "Sprites/monster8");
  // The fish spawner itself is invisible: only the fish it throws are seen.
  Templates::Register("SpawnFish", [](Scene& scene) -> GameObject& {
    return NewTemplateObject(scene, "SpawnFish", engine::Layers::kDefault, nullptr);
  });
}
