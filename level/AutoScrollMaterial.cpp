/*
 * Advances a background's texture offsets by speed times frame time, so the pace does not depend
 * on frame rate.
 */
#include "level/AutoScrollMaterial.h"

#include "engine/core/Time.h"
#include "engine/render/ScrollingBackground.h"

AutoScrollMaterial::AutoScrollMaterial() {
  SetCallbacks(kUpdate);
}

void AutoScrollMaterial::Update() {
  if (!Render) return;
  Render->offset += Speed.x * engine::Time::deltaTime();
  Render->verticalOffset += Speed.y * engine::Time::deltaTime();
}
