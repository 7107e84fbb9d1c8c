/*
 * Lays out a path along y for Shuttle, with Point1 as the lower end.
 */
#include "platforms/platform_vertical.h"

#include "engine/core/Transform.h"

platform_vertical::platform_vertical() {
  Radius = 3;
  MoveSpeed = 2;
}

void platform_vertical::Init(engine::Vec3 position) {
  // True means downwards here; standing on Point1, the lift turns upwards in its first Shuttle.
  IsMovingLeft = true;
  Point1 = position.xy();
  Point2 = position.xy() + engine::Vec2{0, Radius};
  if (PlatformTransform) PlatformTransform->SetLocalPosition(position);
}

void platform_vertical::Start() {
  if (PlatformTransform) Init(PlatformTransform->position());
}

void platform_vertical::Update() {
  Shuttle(1);
}
