#include "level/AutoScrollMaterial.h"

#include "engine/core/Time.h"
#include "engine/render/ScrollingBackground.h"

AutoScrollMaterial::AutoScrollMaterial() {
  SetCallbacks(kUpdate);
}

void AutoScrollMaterial::Update() {
  if (Render) Render->offset += Speed.x * engine::Time::deltaTime();
}
