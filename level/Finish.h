#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

/// The finish pole (one per scene; the level builders move and activate it). Its flag starts
/// at the top each time the pole is activated and is lowered by the hero's finish sequence.
/// It registers in Awake, when the pole is first active. The flag's top position is recorded
/// there too, or, when the scene sets `Flag` only after adding the component, at the next
/// activation.
class Finish : public engine::Component, public engine::SceneInstance<Finish> {
 public:
  Finish();

  /// The pole's own transform, taken when the object is created.
  engine::Transform* FinishTransform = nullptr;
  /// The flag, a child of the pole. Scene-configured.
  engine::Transform* Flag = nullptr;
  /// The flag's local position when the object was created (the top of the pole).
  engine::Vec3 _normalLocalPositionOfFlag{};

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Puts the flag at height `yPosition` (world units, the hero's y) and slides it down to 0.8
  /// above the pole's origin at 4 world units per second.
  void SetFlagMoveDown(float yPosition);

 private:
  void RecordFlagTop();

  bool flagTopRecorded_ = false;
};
