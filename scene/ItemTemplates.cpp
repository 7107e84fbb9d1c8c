#include "scene/ItemTemplates.h"

#include <array>
#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"
#include "world/BarUpDown.h"
#include "world/BarUpDownItem.h"
#include "world/Coin.h"
#include "world/CoinBonus.h"
#include "world/CoinBox.h"
#include "world/CoinBoxHidden.h"
#include "world/FireItem.h"
#include "world/FireRotate.h"
#include "world/FireUpDown.h"
#include "world/Gun.h"
#include "world/GunBullet.h"
#include "world/GunBullet2.h"
#include "world/HiddenCoinBox.h"
#include "world/ItemMove.h"
#include "world/ItemMove2.h"
#include "world/Loxo.h"
#include "world/MushroomBig.h"
#include "world/MushroomBox.h"
#include "world/MushroomHiddenBox.h"
#include "world/MushroomLive.h"
#include "world/MushroomLiveBoxHidden.h"
#include "world/MushroomLiveHiddenNormalBox.h"
#include "world/NormalBasicBox.h"
#include "world/Star.h"
#include "world/StarBox.h"

using engine::GameObject;
using engine::Layers;
using engine::Scene;
using engine::Templates;
using engine::Vec2;
using engine::Vec3;
namespace tuning = SceneTuning;
using namespace TemplateParts;

namespace {

constexpr float kTile = tuning::kClassicTile;
constexpr Vec2 kTileSize{kTile, kTile};
// Sprites whose pivot is their base hang this far below the object's origin, so the origin is
// the middle of the tile they fill (the coin, the power-ups and the cannon are a tile tall).
constexpr Vec3 kBaseToCentre{0, -kTile / 2, 0};

// Blocks rest at order 0 (their bump raises them to 1); the hazards draw over the tiles and
// blocks, the cannon over the bullets it fires so they come out of its barrel.
constexpr int kBlockRestOrder = 0;
constexpr int kHazardOrder = tuning::kItemSortingOrder;
constexpr int kGunOrder = tuning::kItemSortingOrder;
constexpr int kBulletOrder = tuning::kItemSortingOrder - 1;

// Power-ups: a little narrower than a tile, so they drop into one-tile gaps and slip past
// corners; the walking speed is the game's usual 2 units/s.
constexpr Vec2 kPowerUpSize{0.5f, 0.5f};
constexpr float kStarRadius = 0.25f;

// The spring is a trigger standing on its cell's bottom edge, one tile tall: the hero is
// launched as soon as he sinks into it.
constexpr Vec2 kSpringOffset{0, kTile / 2};

// Fire jet: the flame's hurting box is narrower than its picture so a near miss is a miss;
// the root's trigger spans the flame's path so the activation zone wakes it.
constexpr Vec2 kJetFlameSize{0.36f, 0.6f};
constexpr Vec2 kJetWakeSize{kTile, 2.0f};
constexpr Vec2 kJetWakeOffset{0, 1.0f};

// Fire bar: six links half a tile apart (an arm of 1.4 units), a little over a quarter turn
// per second, so a running hero gets through with a well-timed jump.
constexpr int kFireLinks = 6;
constexpr float kFireLinkSpacing = kTile / 2;
constexpr float kFireLinkRadius = 0.12f;
constexpr float kFireBarSpeed = 100.0f;

// Looping bars: three bars three tiles wide (the loop needs three, 3 units apart), rising
// slowly enough to step onto from a ledge.
constexpr int kBars = 3;
constexpr float kBarThickness = 0.24f;
constexpr float kBarSpeed = 1.5f;

// Cannon bullets: slower than the hero runs (5 units/s), so he can outrun or jump them.
constexpr Vec2 kBulletSize{0.5f, 0.4f};
constexpr float kBulletSpeed = 3.0f;
// The muzzle sits at barrel height, a little above the cannon's middle.
constexpr Vec3 kMuzzle{0, 0.04f, 0};

GameObject& Child(Scene& scene, GameObject& parent, const char* name, Vec3 local = {}) {
  GameObject& child = scene.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  child.SetLayer(parent.layer());
  return child;
}

/// A picture on a child of `parent` at `local`, with the clips of `sheet` (playing `clip` when
/// given).
engine::SpriteRenderer& AddPicture(Scene& scene, GameObject& parent, int order, const char* sheet,
                                   int index, Vec3 local, const char* clip = nullptr) {
  GameObject& picture = Child(scene, parent, "Render", local);
  engine::SpriteRenderer& renderer = AddSprite(picture, order, sheet, index);
  if (clip) AddAnimation(picture, sheet, clip);
  return renderer;
}

engine::Rigidbody& AddBody(GameObject& object, float gravityScale) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetFreezeRotation(true);
  body.SetGravityScale(gravityScale);
  return body;
}

engine::CircleCollider& AddCircle(GameObject& object, float radius, bool trigger) {
  auto& circle = object.AddComponent<engine::CircleCollider>();
  circle.SetRadius(radius);
  circle.SetTrigger(trigger);
  return circle;
}

engine::BoxCollider& AddBoxAt(GameObject& object, Vec2 size, Vec2 offset, bool trigger) {
  AddBox(object, size, trigger);
  auto* box = object.GetComponent<engine::BoxCollider>();
  box->SetOffset(offset);
  return *box;
}

// --- Blocks ------------------------------------------------------------------------------

/// A block the hero strikes from below: a tile-sized solid on the "Box" layer (the invisible
/// kinds make it a trigger themselves). The builder gives it its sprite.
template <class Kind>
void RegisterBlock(const char* name) {
  Templates::Register(name, [name](Scene& scene) -> GameObject& {
    GameObject& block = NewObject(scene, name, GameLayers::kBox);
    AddSprite(block, kBlockRestOrder);
    AddBox(block, kTileSize);
    block.AddComponent<Kind>();
    return block;
  });
}

void RegisterBlocks() {
  RegisterBlock<NormalBasicBox>("Block");
  RegisterBlock<CoinBox>("CoinBox");
  RegisterBlock<StarBox>("StarBox");
  RegisterBlock<HiddenCoinBox>("HiddenCoinBox");
  RegisterBlock<MushroomBox>("MushroomBox");
  RegisterBlock<MushroomLiveHiddenNormalBox>("MushroomLiveHiddenNormalBox");
  RegisterBlock<MushroomHiddenBox>("MushroomHiddenBox");
  RegisterBlock<CoinBoxHidden>("CoinBoxHidden");
  RegisterBlock<MushroomLiveBoxHidden>("MushroomLiveHiddenBox");
}

// --- Coins -------------------------------------------------------------------------------

void RegisterCoins() {
  // A placed coin: found by the hero on the "Coin" layer and by a struck block by its tag.
  Templates::Register("Coin", [](Scene& scene) -> GameObject& {
    GameObject& coin = NewObject(scene, "Coin", GameLayers::kCoin, Tags::kCoin);
    AddPicture(scene, coin, tuning::kItemSortingOrder, "Sprites/coin", 0, kBaseToCentre, "Show");
    AddCircle(coin, tuning::kCoinRadius, true);
    coin.AddComponent<Coin>();
    return coin;
  });
  // The coin out of a block: a picture only (the block has paid; nothing may collect it).
  Templates::Register("CoinBonus", [](Scene& scene) -> GameObject& {
    GameObject& coin = NewObject(scene, "CoinBonus", Layers::kDefault);
    AddPicture(scene, coin, tuning::kItemSortingOrder, "Sprites/coin", 0, kBaseToCentre, "Pop");
    coin.AddComponent<CoinBonus>();
    return coin;
  });
}

// --- Power-ups ---------------------------------------------------------------------------

/// A mushroom-kind item: a solid box with gravity on the "Item" layer, tagged "Mushroom".
template <class Kind>
void RegisterMushroom(const char* name, int sprite, const char* clip, bool walks) {
  Templates::Register(name, [=](Scene& scene) -> GameObject& {
    GameObject& item = NewObject(scene, name, GameLayers::kItem, Tags::kMushroom);
    engine::SpriteRenderer& render = AddPicture(scene, item, tuning::kItemSortingOrder,
                                                "Sprites/items", sprite, kBaseToCentre, clip);
    engine::Rigidbody& body = AddBody(item, 1);
    AddBox(item, kPowerUpSize);
    auto& mushroom = item.AddComponent<Kind>();
    mushroom.Render = &render;
    mushroom.MushroomCollider = item.GetComponent<engine::BoxCollider>();
    mushroom.Rigid = &body;
    if (walks) item.AddComponent<ItemMove>();
    return item;
  });
}

void RegisterPowerUps() {
  RegisterMushroom<MushroomBig>("Mushroom", 0, nullptr, true);
  RegisterMushroom<MushroomLive>("MushroomLive", 1, nullptr, true);
  RegisterMushroom<FireItem>("FireItem", 2, "Fire", false);
  Templates::Register("Star", [](Scene& scene) -> GameObject& {
    GameObject& star = NewObject(scene, "Star", GameLayers::kItem, Tags::kStar);
    AddPicture(scene, star, tuning::kItemSortingOrder, "Sprites/items", 4, kBaseToCentre, "Star");
    engine::Rigidbody& body = AddBody(star, 1);
    AddCircle(star, kStarRadius, false);
    star.AddComponent<ItemMove2>().Rigid = &body;
    star.AddComponent<Star>();
    return star;
  });
}

/// Power-ups are solid against ground and blocks only: they never push the hero or the
/// monsters, nor one another. The hero finds them with his body search.
void DefineItemLayer() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  if (!world) return;
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    world->SetLayerCollision(GameLayers::kItem, layer,
                             layer == GameLayers::kGround || layer == GameLayers::kBox);
  }
}

// --- Springs and hazards -----------------------------------------------------------------

void RegisterSpring() {
  Templates::Register("Loxo", [](Scene& scene) -> GameObject& {
    // On the items' layer: the hero's body search finds it, fireballs and walkers pass it.
    GameObject& spring = NewObject(scene, "Loxo", GameLayers::kItem, Tags::kLoxo);
    AddSprite(spring, kHazardOrder, "Sprites/spring", 0);
    AddAnimation(spring, "Sprites/spring", "Normal");
    AddBoxAt(spring, kTileSize, kSpringOffset, true);
    spring.AddComponent<Loxo>();
    return spring;
  });
}

void RegisterFireJet() {
  Templates::Register("FireUpDown", [](Scene& scene) -> GameObject& {
    GameObject& jet = NewObject(scene, "FireUpDown", Layers::kDefault);
    AddBoxAt(jet, kJetWakeSize, kJetWakeOffset, true);
    GameObject& flame = Child(scene, jet, "Fire");
    flame.SetLayer(GameLayers::kMonster);
    flame.SetTag(Tags::kFireRotate);
    engine::SpriteRenderer& render = AddSprite(flame, kHazardOrder, "Sprites/hazards", 2);
    AddAnimation(flame, "Sprites/hazards", "FireJet");
    AddBox(flame, kJetFlameSize, true);
    auto& fire = jet.AddComponent<FireUpDown>();
    fire.Render = &render;
    fire.FireUpDownTransform = &flame.transform();
    return jet;
  });
}

void RegisterFireBar() {
  Templates::Register("FireRotate", [](Scene& scene) -> GameObject& {
    GameObject& bar = NewObject(scene, "FireRotate", Layers::kDefault);
    GameObject& arm = Child(scene, bar, "Arm");
    for (int i = 0; i < kFireLinks; ++i) {
      GameObject& link = Child(scene, arm, "Link", {kFireLinkSpacing * static_cast<float>(i), 0});
      link.SetLayer(GameLayers::kMonster);
      link.SetTag(Tags::kFireRotate);
      AddSprite(link, kHazardOrder, "Sprites/hazards", 0);
      AddAnimation(link, "Sprites/hazards", "FireLink");
      AddCircle(link, kFireLinkRadius, true);
    }
    auto& fire = bar.AddComponent<FireRotate>();
    fire.FireRotateTransform = &arm.transform();
    fire.Speed = kFireBarSpeed;
    return bar;
  });
}

void RegisterLoopingBars() {
  Templates::Register("BarUpDown", [](Scene& scene) -> GameObject& {
    GameObject& set = NewObject(scene, "BarUpDown", Layers::kDefault);
    auto& bars = set.AddComponent<BarUpDown>();
    bars.Speed = kBarSpeed;
    constexpr std::array<int, 3> kPieces{8, 9, 10};  // left end, middle, right end
    for (int i = 0; i < kBars; ++i) {
      GameObject& bar = Child(scene, set, "Bar");
      bar.SetLayer(GameLayers::kGround);
      bar.SetTag(Tags::kGround);
      AddBox(bar, {kTile * static_cast<float>(kPieces.size()), kBarThickness});
      bar.AddComponent<BarUpDownItem>();
      for (size_t piece = 0; piece < kPieces.size(); ++piece) {
        GameObject& part = Child(scene, bar, "Piece", {kTile * (static_cast<float>(piece) - 1), 0});
        AddSprite(part, kHazardOrder, "Sprites/hazards", kPieces[piece]);
      }
      bars.Items.push_back(&bar.transform());
    }
    return set;
  });
}

/// A cannon bullet of behaviour `Kind`: a gravity-free body with the hazard trigger, and a
/// harmless sensor child that still feels the activation zone after a stomp has switched the
/// hazard off.
template <class Kind>
void RegisterBullet(const char* name, Vec3 direct) {
  Templates::Register(name, [=](Scene& scene) -> GameObject& {
    GameObject& bullet = NewObject(scene, name, GameLayers::kMonster, Tags::kGunBullet);
    engine::SpriteRenderer& render = AddSprite(bullet, kBulletOrder, "Sprites/hazards", 6);
    AddAnimation(bullet, "Sprites/hazards", "Bullet");
    engine::Rigidbody& body = AddBody(bullet, 0);
    AddBox(bullet, kBulletSize, true);
    GameObject& sensor = Child(scene, bullet, "Sensor");
    sensor.SetLayer(Layers::kDefault);
    AddBox(sensor, kBulletSize, true);
    auto& flight = bullet.AddComponent<Kind>();
    flight.Render = &render;
    flight.GunBulletRigid = &body;
    flight.GunBulletTransform = &bullet.transform();
    flight.GunBulletCollider = bullet.GetComponent<engine::BoxCollider>();
    flight.Direct = direct;
    flight.Speed = kBulletSpeed;
    return bullet;
  });
}

void RegisterCannon() {
  // The cannon's solid body is ground, not a block: the hero stands on it and walkers turn at
  // it, but a strike from below does not bump it. The activation zone does not sense ground,
  // so the cannon itself is a trigger of its own size on the default layer.
  Templates::Register("Gun", [](Scene& scene) -> GameObject& {
    GameObject& gun = NewObject(scene, "Gun", Layers::kDefault);
    AddBox(gun, kTileSize, true);
    GameObject& solid = Child(scene, gun, "Body");
    solid.SetLayer(GameLayers::kGround);
    solid.SetTag(Tags::kGround);
    AddBox(solid, kTileSize);
    engine::SpriteRenderer& render =
        AddPicture(scene, gun, kGunOrder, "Sprites/hazards", 4, kBaseToCentre);
    GameObject& muzzle = Child(scene, gun, "Muzzle", kMuzzle);
    auto& cannon = gun.AddComponent<Gun>();
    cannon.GunRender = &render;
    cannon.GunTransfrom = &muzzle.transform();
    cannon.BulletTemplate = "GunBullet";
    return gun;
  });
  // Fired bullets are aimed by the cannon; placed ones wait, still, for the activation zone.
  RegisterBullet<GunBullet>("GunBullet", {-1, 0, 0});
  RegisterBullet<GunBullet2>("GunBullet2", {0, 0, 0});
}

/// An object of the item layer whose behaviour is its template alone: a picture and a box.
void RegisterMarker(const char* name, int layer, const char* tag, const char* sheet, int index,
                    bool trigger) {
  Templates::Register(name, [=](Scene& scene) -> GameObject& {
    GameObject& marker = NewObject(scene, name, layer, tag);
    AddSprite(marker, kHazardOrder, sheet, index);
    AddBox(marker, kTileSize, trigger);
    marker.AddComponent<BasicItem>();
    return marker;
  });
}

}  // namespace

void RegisterItemTemplates() {
  DefineItemLayer();
  RegisterBlocks();
  RegisterCoins();
  RegisterPowerUps();
  RegisterSpring();
  RegisterFireJet();
  RegisterFireBar();
  RegisterLoopingBars();
  RegisterCannon();
  // A spike trap: a flame that hurts like a fire bar.
  RegisterMarker("BayChong", GameLayers::kMonster, Tags::kFireRotate, "Sprites/hazards", 2, true);
  // Invisible: walkers turn at it, nothing else sees it.
  RegisterMarker("LimitMonster", GameLayers::kGround, nullptr, nullptr, 0, true);
}
