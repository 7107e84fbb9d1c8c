#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Vector.h"
#include "level/LayerInfor.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The parallax background behind a level: one group of layers per background index, only the
/// group at `layerIndex` shown; its layers 1 and 2 scroll sideways in proportion to the camera's
/// travel, and up or down by the configured vertical step at every update.
class BackgroundController : public engine::Component,
                             public engine::SceneInstance<BackgroundController> {
 public:
  BackgroundController();

  /// One group per background index (0 to 3 are used by the loaders). Each group's children are
  /// its layers, each carrying a scrolling background. Not owned.
  std::vector<engine::GameObject*> Groups;
  /// The main camera's transform, taken when the object is created.
  engine::Transform* CamTransform = nullptr;
  /// The camera position (world units) at the previous update.
  engine::Vec2 OldPosition{};
  /// The last camera displacement along x (world units), times 0.02.
  float Delta = 0;
  /// The texture offset step: x (texture widths) is set by the code from the camera's travel;
  /// y (texture heights per update, configured) is never changed.
  engine::Vec2 MoveSpeed{};
  /// One entry per group, built at Start.
  std::vector<LayerInfor> Layers;
  /// The group currently shown.
  int layerIndex = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Hides the current group and shows group `indexBg`.
  void UpdateBackground(int indexBg);
  /// Scrolls the current group's layers 1 and 2 by the camera's movement since the last call
  /// and by half of `MoveSpeed.y`.
  void UpdatePosition();
};
