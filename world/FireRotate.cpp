/*
 * Takes Speed times the frame time off the arm's local z angle: 90 degrees per second over 0.02 s
 * is 1.8 degrees.
 */
#include "world/FireRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FireRotate::Update() {
  if (!FireRotateTransform) return;
  engine::Vec3 euler = FireRotateTransform->localEulerAngles();
  euler.z -= Speed * engine::Time::deltaTime();
  FireRotateTransform->SetLocalEulerAngles(euler);
}
