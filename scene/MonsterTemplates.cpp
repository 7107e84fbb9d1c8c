#include "scene/MonsterTemplates.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "level/AutoRemove.h"
#include "monsters/Boss1.h"
#include "monsters/BossBullet1.h"
#include "monsters/BossBullet2.h"
#include "monsters/Monster1.h"
#include "monsters/Monster2.h"
#include "monsters/Monster3.h"
#include "monsters/Monster4.h"
#include "monsters/Monster4Detect.h"
#include "monsters/Monster5.h"
#include "monsters/Monster6.h"
#include "monsters/Monster7.h"
#include "monsters/Monster8.h"
#include "monsters/SpawnFish.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"

using engine::GameObject;
using engine::Scene;
using engine::Templates;
using engine::Vec2;
namespace tuning = SceneTuning;
using namespace TemplateParts;
using namespace MonsterParts;

namespace {

// --- Values the templates hold ---------------------------------------------------------------
// A walker's body: a little narrower than its tile so that two walkers in neighbouring cells
// do not already touch, and a little lower so that it passes under a one-tile gap.
constexpr Vec2 kWalkerBody{0.48f, 0.48f};
// The plain walker paces as slowly as the tunable walkers (0.8 to 1 units/s): easy to time.
constexpr float kMonster1Speed = 1.0f;
// The shell is 12 art pixels (0.48 units) round; it spins about its centre, this high.
constexpr Vec2 kShellBody{0.46f, 0.44f};
constexpr float kShellCentreHeight = 0.24f;
// The plant stands in the cell above the ground, its base on the ground line (half a tile
// below the cell's centre). Its hit-box is narrower than the drawing, the jaws' width.
constexpr float kPlantBaseHeight = -0.28f;
constexpr Vec2 kPlantHitBox{0.44f, 0.8f};
// Drawn behind the tiles (0) and in front of the backgrounds (-10 and below), so it hides in
// the ground while sunk.
constexpr int kPlantSortingOrder = -1;
// The hero is "near" while he is within a tile of the plant's cell and not higher than three
// tiles above its base: standing beside or over it keeps it down.
constexpr Vec2 kPlantNearArea{3 * tuning::kClassicTile, 3 * tuning::kClassicTile};
// The flyers and the fish move by code through the air: trigger bodies, so nothing they brush
// (the hero jumping into them, the ground they start under) pushes them off their path.
constexpr Vec2 kFlyerBody{0.48f, 0.48f};
// The spawner shrinks every fish to 0.4; the fish's picture and body are drawn for that.
constexpr float kFishArtScale = 1.0f / SpawnFish::kFishScale;
constexpr Vec2 kFishBody{0.56f * kFishArtScale, 0.36f * kFishArtScale};
// The hopping walker's mirrored root and the hopper's facing are both written for art drawn
// facing left; ours faces right, like every monster's, so their pictures mirror back.
constexpr float kLeftFacingArtMirror = -1.0f;
// The hand-placed hopper: the frog's art, and its foot point just inside the ground when it
// stands (bodies rest about 0.015 above the ground), its wall ray just above the ground.
constexpr float kMonster5FootHeight = -0.02f;
// The Modern skeletons: 24 × 28 art pixels; the second kind is the later, quicker one.
constexpr Vec2 kSkeletonBody{0.8f, 1.0f};
constexpr int kBoss1MoveSpeed = 1;
constexpr int kBoss2MoveSpeed = 2;
// The boss's shots hurt like a fire bar ("FireRotate": the hero's body search hurts him, his
// stomp search and fireballs find nothing to kill) and pass through everything.
constexpr const char* kShotTag = "FireRotate";
// The straight shot flies a little slower than the hero runs (5 units/s), so he can get away
// or jump it; after 5 s (20 units) it is off the screen from anywhere the boss could shoot.
constexpr int kFireballSpeed = 4;
constexpr float kFireballLife = 5.0f;
constexpr float kFireballRadius = 0.16f;
// The bomb goes at the level's ground (colliders tagged "Ground": the ground polygons and the
// bars); one that falls into a pit meets none, so it also goes after 6 s.
constexpr float kBombLife = 6.0f;
constexpr float kBombRadius = 0.18f;

}  // namespace

namespace MonsterParts {

GameObject& NewMonster(Scene& scene, const char* name) {
  return NewObject(scene, name, GameLayers::kMonster, Tags::kMonster);
}

GameObject& NewChildMonster(Scene& scene, GameObject& parent, const char* name) {
  GameObject& child = scene.CreateObject(name, &parent.transform());
  child.SetLayer(GameLayers::kMonster);
  child.SetTag(Tags::kMonster);
  return child;
}

engine::Collider& AddFootBox(GameObject& object, Vec2 size, bool trigger) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetOffset({0, size.y / 2});
  box.SetTrigger(trigger);
  return box;
}

engine::Collider& AddCircle(GameObject& object, float radius) {
  auto& circle = object.AddComponent<engine::CircleCollider>();
  circle.SetRadius(radius);
  circle.SetTrigger(true);
  return circle;
}

Art AddArt(GameObject& object, const char* sheet, int sortingOrder, const char* clip) {
  Art art;
  art.renderer = &AddSprite(object, sortingOrder, sheet, 0);
  AddAnimation(object, sheet, clip);
  art.animator = object.GetComponent<engine::SpriteAnimator>();
  return art;
}

void Wire(MonsterBase& monster, const Art& art, engine::Collider& collider) {
  monster._render = art.renderer;
  monster.MonsterAnimator = art.animator;
  monster._collider = &collider;
}

}  // namespace MonsterParts

namespace {

// --- Walkers and their kin --------------------------------------------------------------------

/// The picture on a child of its own, mirrored back for code written for left-facing art.
Art AddMirroredArt(Scene& scene, GameObject& monster, const char* sheet) {
  GameObject& picture = scene.CreateObject("Art", &monster.transform());
  picture.transform().SetLocalScale({kLeftFacingArtMirror, 1, 1});
  return AddArt(picture, sheet, tuning::kMonsterSortingOrder);
}

template <class Kind>
Kind& AddWalker(GameObject& monster, const char* sheet) {
  monster.AddComponent<engine::Rigidbody>();
  engine::Collider& collider = AddFootBox(monster, kWalkerBody, false);
  Art art = AddArt(monster, sheet, tuning::kMonsterSortingOrder);
  Kind& kind = monster.AddComponent<Kind>();
  Wire(kind, art, collider);
  return kind;
}

void RegisterWalker1() {
  Templates::Register("Monster1", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster1");
    AddWalker<Monster1>(monster, "Sprites/monster1").Speed = kMonster1Speed;
    return monster;
  });
}

void RegisterFrog() {
  Templates::Register("Monster3", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster3");
    AddWalker<Monster3>(monster, "Sprites/monster3");
    return monster;
  });
}

void RegisterHoppingWalker() {
  Templates::Register("Monster7", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster7");
    monster.AddComponent<engine::Rigidbody>();
    engine::Collider& collider = AddFootBox(monster, kWalkerBody, false);
    Art art = AddMirroredArt(scene, monster, "Sprites/monster7");
    auto& kind = monster.AddComponent<Monster7>();
    Wire(kind, art, collider);
    kind.MonsterTransform = &monster.transform();
    return monster;
  });
}

void RegisterShellWalker() {
  Templates::Register("Monster2", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster2");
    monster.AddComponent<engine::Rigidbody>();
    engine::Collider& collider = AddFootBox(monster, kShellBody, false);
    // The spinning part turns about the shell's centre; its picture stands on the feet.
    GameObject& child = scene.CreateObject("Child", &monster.transform());
    child.transform().SetLocalPosition({0, kShellCentreHeight, 0});
    GameObject& picture = scene.CreateObject("Picture", &child.transform());
    picture.transform().SetLocalPosition({0, -kShellCentreHeight, 0});
    Art art = AddArt(picture, "Sprites/monster2", tuning::kMonsterSortingOrder);
    auto& kind = monster.AddComponent<Monster2>();
    Wire(kind, art, collider);
    kind.Child = &child.transform();
    return monster;
  });
}

void RegisterPlant() {
  Templates::Register("Monster4", [](Scene& scene) -> GameObject& {
    // The plant's own object only senses: untagged and off the hero's layers, so its wide
    // trigger never counts as the monster.
    GameObject& plant = NewObject(scene, "Monster4", engine::Layers::kDefault);
    engine::Collider& near = AddFootBox(plant, kPlantNearArea, true);
    near.SetOffset({0, kPlantBaseHeight + kPlantNearArea.y / 2});

    GameObject& rising = NewChildMonster(scene, plant, "Attack");
    rising.transform().SetLocalPosition({0, kPlantBaseHeight, 0});
    // Moved by tweens: a kinematic body of its own moves without rebuilding its shape.
    rising.AddComponent<engine::Rigidbody>().SetKinematic(true);
    engine::Collider& hitBox = AddFootBox(rising, kPlantHitBox, true);
    Art art = AddArt(rising, "Sprites/monster4", kPlantSortingOrder);
    auto& detect = rising.AddComponent<Monster4Detect>();
    Wire(detect, art, hitBox);
    // A plant cannot be stomped, and a stomp does not bounce: the hero drops into its jaws.
    detect.IsLive = false;
    detect.NotForceToPlayer = true;
    detect.CanAttack = true;

    auto& kind = plant.AddComponent<Monster4>();
    Wire(kind, art, hitBox);
    kind.AttackTransform = &rising.transform();
    kind.CanAttack = true;
    detect.Monster = &kind;
    return plant;
  });
}

void RegisterHopper() {
  Templates::Register("Monster5", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster5");
    auto& body = monster.AddComponent<engine::Rigidbody>();
    engine::Collider& collider = AddFootBox(monster, kWalkerBody, false);
    Art art = AddMirroredArt(scene, monster, "Sprites/monster3");
    GameObject& foot = scene.CreateObject("Foot", &monster.transform());
    foot.transform().SetLocalPosition({0, kMonster5FootHeight, 0});
    auto& kind = monster.AddComponent<Monster5>();
    Wire(kind, art, collider);
    kind.MonsterRigidbody = &body;
    kind.MonsterTransform = &foot.transform();
    kind.Direct = {-1, 0, 0};
    return monster;
  });
}

void RegisterVerticalFlyer() {
  Templates::Register("Monster6", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster6");
    auto& body = monster.AddComponent<engine::Rigidbody>();
    engine::Collider& collider = AddFootBox(monster, kFlyerBody, true);
    Art art = AddArt(monster, "Sprites/monster6", tuning::kMonsterSortingOrder);
    auto& kind = monster.AddComponent<Monster6>();
    Wire(kind, art, collider);
    kind.MonsterRigidbody = &body;
    kind.MonsterTransform = &monster.transform();
    return monster;
  });
}

void RegisterFish() {
  Templates::Register("Monster8", [](Scene& scene) -> GameObject& {
    GameObject& monster = NewMonster(scene, "Monster8");
    monster.AddComponent<engine::Rigidbody>();
    auto& collider = monster.AddComponent<engine::BoxCollider>();
    collider.SetSize(kFishBody);
    collider.SetTrigger(true);
    GameObject& picture = scene.CreateObject("Art", &monster.transform());
    picture.transform().SetLocalScale({kFishArtScale, kFishArtScale, 1});
    Art art = AddArt(picture, "Sprites/monster8", tuning::kMonsterSortingOrder);
    Wire(monster.AddComponent<Monster8>(), art, collider);
    return monster;
  });
}

void RegisterFishSpot() {
  // The spot itself is invisible: only the fish it throws are seen.
  Templates::Register("SpawnFish", [](Scene& scene) -> GameObject& {
    GameObject& spot = NewObject(scene, "SpawnFish", engine::Layers::kDefault);
    spot.AddComponent<SpawnFish>().SpawnFishTranform = &spot.transform();
    return spot;
  });
}

template <class Kind>
void RegisterSkeleton(const char* name, const char* sheet, int moveSpeed) {
  Templates::Register(name, [=](Scene& scene) -> GameObject& {
    GameObject& boss = NewObject(scene, name, GameLayers::kMonster, Tags::kBoss);
    boss.AddComponent<engine::Rigidbody>().SetFreezeRotation(true);
    engine::Collider& collider = AddFootBox(boss, kSkeletonBody, false);
    Art art = AddArt(boss, sheet, tuning::kMonsterSortingOrder);
    Kind& kind = boss.AddComponent<Kind>();
    kind.BossAnimator = art.animator;
    kind.BossTransform = &boss.transform();
    kind.Render = art.renderer;
    kind.BossCollider = &collider;
    kind.MoveSpeed = moveSpeed;
    return boss;
  });
}

void RegisterShots() {
  Templates::Register("BossBullet1", [](Scene& scene) -> GameObject& {
    GameObject& shot = NewObject(scene, "BossBullet1", GameLayers::kMonster, kShotTag);
    // Moved by code every frame: a kinematic body moves without rebuilding its shape.
    shot.AddComponent<engine::Rigidbody>().SetKinematic(true);
    AddCircle(shot, kFireballRadius);
    AddArt(shot, "Sprites/boss", tuning::kMonsterSortingOrder, "Fireball");
    auto& bullet = shot.AddComponent<BossBullet1>();
    bullet.BulletTransform = &shot.transform();
    bullet.Speed = kFireballSpeed;
    shot.AddComponent<AutoRemove>().DelayTime = kFireballLife;
    return shot;
  });
  Templates::Register("BossBullet2", [](Scene& scene) -> GameObject& {
    GameObject& shot = NewObject(scene, "BossBullet2", GameLayers::kMonster, kShotTag);
    auto& body = shot.AddComponent<engine::Rigidbody>();
    AddCircle(shot, kBombRadius);
    AddArt(shot, "Sprites/boss", tuning::kMonsterSortingOrder, "Bomb");
    shot.AddComponent<BossBullet2>().Rigid = &body;
    shot.AddComponent<AutoRemove>().DelayTime = kBombLife;
    return shot;
  });
}

}  // namespace

void RegisterMonsterTemplates() {
  RegisterWalker1();
  RegisterShellWalker();
  RegisterFrog();
  RegisterPlant();
  RegisterHopper();
  RegisterVerticalFlyer();
  RegisterHoppingWalker();
  RegisterFish();
  RegisterFishSpot();
  RegisterSkeleton<Boss1>("Boss1", "Sprites/skeleton1", kBoss1MoveSpeed);
  RegisterSkeleton<BossBase>("Boss2", "Sprites/skeleton2", kBoss2MoveSpeed);
  RegisterShots();
}
