/*
 * Shows one background group at a time and scrolls its layers as the camera travels. Start
 * collects the scrolling components of each group's children, UpdateBackground picks the group,
 * and UpdatePosition turns the travel since its last call into texture offsets. Groups and Layers
 * share their indices, so layerIndex selects from both.
 */
#include "level/BackgroundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollingBackground.h"

namespace {
// Camera travel (world units) to texture widths, before each layer's own factor.
constexpr float kTravelToOffset = 0.02f;
constexpr float kNearLayerFactor = 3.5f;
constexpr float kMiddleLayerFactor = 1.5f;
constexpr int kNearLayer = 2;
constexpr int kMiddleLayer = 1;
}  // namespace

BackgroundController::BackgroundController() {
  SetCallbacks(0);
}

void BackgroundController::Awake() {
  ClaimInstance();
  if (engine::Camera* camera = engine::Camera::main()) CamTransform = &camera->transform();
}

void BackgroundController::Start() {
  Layers.clear();
  Layers.reserve(Groups.size());
  for (engine::GameObject* group : Groups) {
    LayerInfor info;
    if (group) {
      for (engine::Transform* child : group->transform().children()) {
        info.MeshLayers.push_back(child->gameObject().GetComponent<engine::ScrollingBackground>());
      }
    }
    // A null group still gets an empty entry, or later groups would scroll the wrong layers.
    Layers.push_back(std::move(info));
  }
}

void BackgroundController::OnDestroy() {
  ReleaseInstance();
}

void BackgroundController::UpdateBackground(int indexBg) {
  auto groupAt = [this](int index) -> engine::GameObject* {
    return index >= 0 && index < static_cast<int>(Groups.size()) ? Groups[index] : nullptr;
  };
  if (engine::GameObject* current = groupAt(layerIndex)) current->SetActive(false);
  layerIndex = indexBg;
  // An index outside Groups leaves nothing shown, and UpdatePosition then scrolls nothing.
  if (engine::GameObject* next = groupAt(indexBg)) next->SetActive(true);
}

namespace {
// Half the step, along both axes.
void ScrollLayer(const LayerInfor& layers, int layer, engine::Vec2 step) {
  if (layer >= static_cast<int>(layers.MeshLayers.size())) return;
  if (engine::ScrollingBackground* mesh = layers.MeshLayers[layer]) {
    mesh->offset += step.x / 2;
    mesh->verticalOffset += step.y / 2;
  }
}
}  // namespace

void BackgroundController::UpdatePosition() {
  if (!CamTransform) return;
  engine::Vec2 camera = CamTransform->position().xy();
  Delta = (camera.x - OldPosition.x) * kTravelToOffset;
  if (layerIndex >= 0 && layerIndex < static_cast<int>(Layers.size())) {
    const LayerInfor& current = Layers[layerIndex];
    // One unit of travel to the right gives Delta 0.02 and a near step of 0.07, which ScrollLayer
    // halves to 0.035 texture widths; the middle layer gets 0.015.
    MoveSpeed.x = Delta * kNearLayerFactor;
    ScrollLayer(current, kNearLayer, MoveSpeed);
    MoveSpeed.x = Delta * kMiddleLayerFactor;
    ScrollLayer(current, kMiddleLayer, MoveSpeed);
  }
  // Stored even when no layer scrolled, so a group shown later does not jump by the travel it
  // missed.
  OldPosition = camera;
}
