#include "scene/ModernTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "level/OtherMapPipe.h"
#include "level/RotateParticle.h"
#include "platforms/Motor.h"
#include "platforms/platform_gravity.h"
#include "platforms/platform_horizontal.h"
#include "platforms/platform_horizontal_big.h"
#include "platforms/platform_vertical.h"
#include "platforms/platform_zigzag.h"
#include "platforms/stand_destroy_block.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"

using engine::GameObject;
using engine::Scene;
using engine::Templates;
using engine::Vec2;
namespace tuning = SceneTuning;
using namespace TemplateParts;

namespace {

// Sprite indices of "Sprites/platforms".
constexpr int kShuttleHorizontal = 0;
constexpr int kShuttleVertical = 1;
constexpr int kShuttleZigzag = 2;
constexpr int kDropper = 3;
constexpr int kMotorBig = 5;
constexpr int kSaw = 6;
constexpr int kStandFirst = 9;
constexpr int kStandStages = 4;

// The platform pictures are 24 × 8 art pixels (0.96 × 0.32 units); their solid top is the
// whole picture, so the hero stands where he sees the plank.
const Vec2 kPlankSize{0.96f, 0.32f};
const Vec2 kBigPlankSize{1.92f, 0.44f};
// The carrying trigger is a thin band on the plank's top, a little narrower than the plank: the
// hero's feet are in it while he stands there and leave it within a few frames of a jump.
constexpr float kCarrierHeight = 0.12f;
constexpr float kCarrierInset = 0.04f;
// The big motor platform swings 3 units either side of its point.
constexpr float kMotorBigRadius = 3.0f;
// The saw hurts within its blade, a little inside the picture's 0.96 units; it turns a full
// circle a second once the activation zone reaches it.
constexpr float kSawRadius = 0.4f;
constexpr float kSawDegreesPerSecond = -360.0f;
const Vec2 kStandSize{0.64f, 0.64f};

/// A solid plank moved by code: a kinematic body, so moving it never rebuilds its shape.
GameObject& NewPlank(Scene& scene, const char* name, int sprite, Vec2 size) {
  GameObject& plank = NewObject(scene, name, GameLayers::kGround, Tags::kGround);
  AddSprite(plank, tuning::kBlockSortingOrder, "Sprites/platforms", sprite);
  plank.AddComponent<engine::Rigidbody>().SetKinematic(true);
  AddBox(plank, size);
  return plank;
}

/// The band on a plank's top that carries the hero.
void AddCarrier(Scene& scene, GameObject& plank, Vec2 size) {
  GameObject& carrier = scene.CreateObject("Carrier", &plank.transform(), true);
  carrier.SetLayer(GameLayers::kCarrier);
  auto& band = carrier.AddComponent<engine::BoxCollider>();
  band.SetSize({size.x - 2 * kCarrierInset, kCarrierHeight});
  band.SetOffset({0, size.y / 2 + kCarrierHeight / 2});
  band.SetTrigger(true);
}

template <class Kind>
Kind& AddShuttle(Scene& scene, GameObject& plank, Vec2 size) {
  AddCarrier(scene, plank, size);
  Kind& kind = plank.AddComponent<Kind>();
  kind.PlatformTransform = &plank.transform();
  return kind;
}

template <class Kind>
void RegisterShuttle(const char* name, int sprite) {
  Templates::Register(name, [name, sprite](Scene& scene) -> GameObject& {
    GameObject& plank = NewPlank(scene, name, sprite, kPlankSize);
    AddShuttle<Kind>(scene, plank, kPlankSize);
    return plank;
  });
}

void RegisterPlatforms() {
  RegisterShuttle<platform_horizontal>("PlatformHorizontal", kShuttleHorizontal);
  RegisterShuttle<platform_vertical>("PlatformHVertical", kShuttleVertical);
  Templates::Register("PlatformHorizontalBig", [](Scene& scene) -> GameObject& {
    GameObject& plank = NewPlank(scene, "PlatformHorizontalBig", kMotorBig, kBigPlankSize);
    AddShuttle<platform_horizontal>(scene, plank, kBigPlankSize).Radius = kMotorBigRadius;
    plank.AddComponent<platform_horizontal_big>();
    return plank;
  });
  Templates::Register("PlatformZigzag", [](Scene& scene) -> GameObject& {
    GameObject& plank = NewPlank(scene, "PlatformZigzag", kShuttleZigzag, kPlankSize);
    AddCarrier(scene, plank, kPlankSize);
    auto& zigzag = plank.AddComponent<platform_zigzag>();
    zigzag.PlatformTransform = &plank.transform();
    zigzag.Render = plank.GetComponent<engine::SpriteRenderer>();
    return plank;
  });
  Templates::Register("PlatformGravity", [](Scene& scene) -> GameObject& {
    GameObject& plank = NewPlank(scene, "PlatformGravity", kDropper, kPlankSize);
    plank.AddComponent<platform_gravity>();
    return plank;
  });
}

void RegisterStand() {
  Templates::Register("StandDestroyBlock", [](Scene& scene) -> GameObject& {
    GameObject& stand = NewObject(scene, "StandDestroyBlock", GameLayers::kGround, Tags::kDestroy);
    auto& render = AddSprite(stand, tuning::kBlockSortingOrder, "Sprites/platforms", kStandFirst);
    AddBox(stand, kStandSize);
    auto& crumbling = stand.AddComponent<stand_destroy_block>();
    crumbling.Render = &render;
    if (const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Sprites/platforms")) {
      for (int stage = 0; stage < kStandStages; ++stage) {
        crumbling.Sprites.push_back(sheet->sprite(kStandFirst + stage));
      }
    }
    return stand;
  });
}

void RegisterSaw() {
  Templates::Register("Motor", [](Scene& scene) -> GameObject& {
    GameObject& saw = NewObject(scene, "Motor", GameLayers::kMonster, Tags::kFireRotate);
    AddSprite(saw, tuning::kItemSortingOrder, "Sprites/platforms", kSaw);
    // Turned by its spin every frame: a kinematic body turns without rebuilding its shape.
    saw.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& blade = saw.AddComponent<engine::CircleCollider>();
    blade.SetRadius(kSawRadius);
    blade.SetTrigger(true);
    saw.AddComponent<RotateParticle>().RotateSpeed = {0, 0, kSawDegreesPerSecond};
    saw.AddComponent<Motor>();
    return saw;
  });
}

}  // namespace

void RegisterModernTemplates() {
  RegisterPlatforms();
  RegisterStand();
  RegisterSaw();
  Templates::Register("OtherMapPipe", [](Scene& scene) -> GameObject& {
    GameObject& pipe = NewObject(scene, "OtherMapPipe", GameLayers::kPipe, Tags::kPipe);
    AddBox(pipe, {2 * tuning::kModernTile, tuning::kModernTile}, true);
    pipe.AddComponent<OtherMapPipe>();
    return pipe;
  });
}
