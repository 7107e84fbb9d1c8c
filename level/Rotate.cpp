/*
 * Turns an object about y from its starting angles, accumulating in its own field, so rotation set
 * elsewhere is overwritten each frame.
 */
#include "level/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

Rotate::Rotate() {
  SetCallbacks(kUpdate);
}

void Rotate::Start() {
  angle = transform().localEulerAngles();
}

void Rotate::Update() {
  angle.y += engine::Time::deltaTime() * kDegreesPerSecond;
  transform().SetLocalEulerAngles(angle);
}
