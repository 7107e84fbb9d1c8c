#include "level/Finish.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {
// The flag stops this far above the pole's origin, at the foot of the pole.
constexpr float kFlagRestHeight = 0.8f;
// Seconds per world unit the flag slides.
constexpr float kSecondsPerUnit = 0.25f;
}  // namespace

Finish::Finish() {
  SetCallbacks(0);
}

void Finish::Awake() {
  ClaimInstance();
  FinishTransform = &transform();
  RecordFlagTop();
}

void Finish::RecordFlagTop() {
  if (flagTopRecorded_ || !Flag) return;
  _normalLocalPositionOfFlag = Flag->localPosition();
  flagTopRecorded_ = true;
}

void Finish::OnEnable() {
  RecordFlagTop();
  if (!Flag) return;
  engine::Tween2::Kill(Flag);
  Flag->SetLocalPosition(_normalLocalPositionOfFlag);
}

void Finish::OnDestroy() {
  ReleaseInstance();
}

void Finish::SetFlagMoveDown(float yPosition) {
  if (!Flag || !FinishTransform) return;
  Flag->SetPosition({Flag->position().x, yPosition, 0});
  float poleY = FinishTransform->position().y;
  engine::Tween2::MoveY(*Flag, poleY + kFlagRestHeight, (yPosition - poleY) * kSecondsPerUnit);
}
