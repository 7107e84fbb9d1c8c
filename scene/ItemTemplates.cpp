#include "scene/ItemTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/pool/Templates.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"
#include "world/BasicItem.h"

using engine::GameObject;
using engine::Scene;
using engine::Templates;
using engine::Vec2;
namespace tuning = SceneTuning;
using namespace TemplateParts;

namespace {

const Vec2 kTileSize{tuning::kClassicTile, tuning::kClassicTile};

// A block the hero strikes from below: a tile-sized solid on the "Box" layer; hidden blocks
// are triggers until revealed.
void RegisterBlock(const char* name, bool solid = true) {
  Templates::Register(name, [name, solid](Scene& scene) -> GameObject& {
    GameObject& block = NewObject(scene, name, engine::Layers::kBox);
    AddSprite(block, tuning::kBlockSortingOrder);
    AddBox(block, kTileSize, !solid);
    block.AddComponent<BasicItem>();
    return block;
  });
}

// An item or hazard the item layer places.
void RegisterItem(const char* name, int layer, const char* tag, const char* sheet, int index,
                  Vec2 size, bool trigger) {
  Templates::Register(name, [=](Scene& scene) -> GameObject& {
    GameObject& item = NewObject(scene, name, layer, tag);
    AddSprite(item, tuning::kItemSortingOrder, sheet, index);
    AddBox(item, size, trigger);
    item.AddComponent<BasicItem>();
    return item;
  });
}

}  // namespace

void RegisterItemTemplates() {
  RegisterBlock("Block");
  RegisterBlock("CoinBox");
  RegisterBlock("StarBox");
  RegisterBlock("HiddenCoinBox");
  RegisterBlock("MushroomBox");
  RegisterBlock("MushroomLiveHiddenNormalBox");
  RegisterBlock("MushroomHiddenBox");
  RegisterBlock("CoinBoxHidden", false);
  RegisterBlock("MushroomLiveHiddenBox", false);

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
}
