#include "scene/BackgroundScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollingBackground.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "level/AutoScrollMaterial.h"
#include "level/BackgroundController.h"
#include "scene/SceneTuning.h"

using engine::GameObject;
namespace tuning = SceneTuning;

namespace {

// Day hills, cave, castle hall, night clouds: the indices the loaders choose from.
constexpr int kGroupCount = 4;
// Far scenery, middle and near layer; the controller scrolls layers 1 and 2.
constexpr int kLayersPerGroup = 3;
// The pictures are 16:9, like the reference screen: one copy fills the view exactly.
constexpr float kAspect = 16.0f / 9.0f;
constexpr float kViewHeight = tuning::kCameraHalfHeight * 2;
// A little wider than the view so a wider screen still shows no edge.
constexpr engine::Vec2 kLayerSize{kViewHeight * kAspect * 1.1f, kViewHeight * 1.1f};
// Behind everything the level draws (tiles start at 0), the farthest layer first.
constexpr int kFarthestSortingOrder = -30;
constexpr int kSortingOrderStep = 10;
// Behind the camera's view plane by this much: the background is the farthest thing drawn.
constexpr float kDepthBehindCamera = 20.0f;

// The camera's travel is measured from the origin, where every level starts. No vertical step:
// the middle and near layers of our pictures are hills standing on the ground line, and a drift
// up or down at every update would lift them off it.
constexpr engine::Vec2 kOldPosition{0, 0};
constexpr float kMoveSpeedY = 0;

// The day sky (clouds over far mountains) drifts by itself: one full loop in about four
// minutes, slow enough to read as wind rather than movement of the ground.
constexpr int kDriftingGroup = 0;
constexpr int kDriftingLayer = 0;
constexpr engine::Vec2 kSkyDrift{0.004f, 0};

engine::ScrollingBackground& AddLayer(engine::Scene& scene, GameObject& group, int groupIndex,
                                      int layerIndex) {
  std::string name = "bg" + std::to_string(groupIndex) + "_" + std::to_string(layerIndex);
  GameObject& layer = scene.CreateObject(name, &group.transform());
  auto& picture = layer.AddComponent<engine::ScrollingBackground>();
  picture.size = kLayerSize;
  picture.sortingOrder = kFarthestSortingOrder + layerIndex * kSortingOrderStep;
  if (const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Backgrounds/" + name)) {
    picture.sprite = sheet->sprite(0);
  }
  return picture;
}

}  // namespace

GameObject& BuildBackground(engine::Scene& scene, engine::Camera& camera) {
  GameObject& root = scene.CreateObject("Background", &camera.transform());
  root.transform().SetLocalPosition({0, 0, kDepthBehindCamera});
  auto& controller = root.AddComponent<BackgroundController>();
  controller.CamTransform = &camera.transform();
  controller.OldPosition = kOldPosition;
  controller.MoveSpeed.y = kMoveSpeedY;
  for (int g = 0; g < kGroupCount; ++g) {
    GameObject& group = scene.CreateObject("Group" + std::to_string(g), &root.transform());
    for (int l = 0; l < kLayersPerGroup; ++l) {
      engine::ScrollingBackground& layer = AddLayer(scene, group, g, l);
      if (g == kDriftingGroup && l == kDriftingLayer) {
        auto& drift = layer.gameObject().AddComponent<AutoScrollMaterial>();
        drift.Render = &layer;
        drift.Speed = kSkyDrift;
      }
    }
    group.SetActive(g == controller.layerIndex);
    controller.Groups.push_back(&group);
  }
  return root;
}
