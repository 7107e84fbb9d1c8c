/*
 * Gives a pipe its role and its place in the world.
 */
#include "level/OtherMapPipe.h"

#include "engine/core/Transform.h"

void OtherMapPipe::Init(engine::Vec2 position, PipeType type) {
  Type = type;
  transform().SetPosition({position.x, position.y, 0});
}
