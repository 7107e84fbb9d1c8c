#include "scene/ModernTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/pool/Templates.h"
#include "level/OtherMapPipe.h"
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
constexpr int kStandWhole = 9;

// The platform pictures are 24 × 8 art pixels (0.96 × 0.32 units); their solid top is the
// whole picture, so the hero stands where he sees the plank.
const Vec2 kPlankSize{0.96f, 0.32f};
const Vec2 kBigPlankSize{1.92f, 0.44f};
// The saw hurts within its blade, a little inside the picture's 0.96 units.
constexpr float kSawSize = 0.8f;
const Vec2 kStandSize{0.64f, 0.64f};

void RegisterPlank(const char* name, int sprite, Vec2 size) {
  Templates::Register(name, [name, sprite, size](Scene& scene) -> GameObject& {
    GameObject& plank = NewObject(scene, name, engine::Layers::kGround, "Ground");
    AddSprite(plank, tuning::kBlockSortingOrder, "Sprites/platforms", sprite);
    AddBox(plank, size);
    return plank;
  });
}

}  // namespace

void RegisterModernTemplates() {
  RegisterPlank("PlatformHorizontal", kShuttleHorizontal, kPlankSize);
  RegisterPlank("PlatformHorizontalBig", kMotorBig, kBigPlankSize);
  RegisterPlank("PlatformHVertical", kShuttleVertical, kPlankSize);
  RegisterPlank("PlatformZigzag", kShuttleZigzag, kPlankSize);
  RegisterPlank("PlatformGravity", kDropper, kPlankSize);
  Templates::Register("StandDestroyBlock", [](Scene& scene) -> GameObject& {
    GameObject& stand = NewObject(scene, "StandDestroyBlock", engine::Layers::kGround, "Destroy");
    AddSprite(stand, tuning::kBlockSortingOrder, "Sprites/platforms", kStandWhole);
    AddBox(stand, kStandSize);
    return stand;
  });
  Templates::Register("Motor", [](Scene& scene) -> GameObject& {
    GameObject& saw = NewObject(scene, "Motor", engine::Layers::kMonster, "FireRotate");
    AddSprite(saw, tuning::kItemSortingOrder, "Sprites/platforms", kSaw);
    AddAnimation(saw, "Sprites/platforms", "Saw");
    AddBox(saw, {kSawSize, kSawSize}, true);
    return saw;
  });
  Templates::Register("OtherMapPipe", [](Scene& scene) -> GameObject& {
    GameObject& pipe = NewObject(scene, "OtherMapPipe", tuning::kPipeLayer, "Pipe");
    AddBox(pipe, {2 * tuning::kModernTile, tuning::kModernTile}, true);
    pipe.AddComponent<OtherMapPipe>();
    return pipe;
  });
}
