#include "platforms/platform_zigzag.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

platform_zigzag::platform_zigzag() {
  ListPoint.reserve(kCorners);
}

void platform_zigzag::Init(engine::Vec3 position) {
  float width = Render && Render->sprite ? Render->sprite->worldSize().x : 0.0f;
  float x0 = position.x - width * 0.5f;
  if (PlatformTransform) PlatformTransform->SetPosition({x0, position.y, position.z});
  ListPoint.clear();
  for (int i = 0; i < kCorners; ++i) {
    float x = i % 2 == 1 ? x0 + Width : x0;
    ListPoint.push_back({x, position.y + Height * static_cast<float>(i), 0});
  }
  Leng = kCorners;
  MoveIndex = 0;
  Sign = true;
}

void platform_zigzag::Update() {
  if (!PlatformTransform || MoveIndex < 0 || MoveIndex >= static_cast<int>(ListPoint.size())) {
    return;
  }
  engine::Vec3 here = PlatformTransform->position();
  here.z = 0;
  engine::Vec3 corner = ListPoint[static_cast<size_t>(MoveIndex)];
  engine::Vec3 next =
      MoveTowards(here, corner, static_cast<float>(MoveSpeed) * engine::Time::deltaTime());
  if (!MoveCarrying(*PlatformTransform, next, true)) {
    // A rider under a ceiling: head back for the corner it came from.
    Sign = !Sign;
    NextCorner();
    return;
  }
  // Compared with what was asked, not read back: the world position goes through the parent's
  // transform and may come back a rounding error away.
  if (next == corner) NextCorner();
}

void platform_zigzag::NextCorner() {
  if (Sign) {
    MoveIndex += 1;
    if (MoveIndex >= Leng - 1) Sign = false;
  } else {
    MoveIndex -= 1;
    if (MoveIndex <= 0) Sign = true;
  }
}
