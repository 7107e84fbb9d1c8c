/*
 * Lays out a path along x for Shuttle, with Point1 as the left end, the order its turning test
 * relies on.
 */
#include "platforms/platform_horizontal.h"

#include "engine/core/Transform.h"

platform_horizontal::platform_horizontal() {
  Radius = 3;
  MoveSpeed = 2;
}

void platform_horizontal::Init(engine::Vec3 position) {
  // Init places the platform on Point1 already, so the first Shuttle turns it rightwards.
  IsMovingLeft = true;
  Point1 = position.xy();
  Point2 = position.xy() + engine::Vec2{Radius, 0};
  if (PlatformTransform) PlatformTransform->SetLocalPosition(position);
}

// With Radius 3 and x 10 the path runs from 7 to 13, starting in the middle.
void platform_horizontal::InitBig(engine::Vec3 position) {
  IsMovingLeft = true;
  Point1 = position.xy() - engine::Vec2{Radius, 0};
  Point2 = position.xy() + engine::Vec2{Radius, 0};
  if (PlatformTransform) PlatformTransform->SetLocalPosition(position);
}

void platform_horizontal::Update() {
  Shuttle(0);
}
