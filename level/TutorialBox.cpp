#include "level/TutorialBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "level/TextTutorial.h"

namespace {
// The hint sits this far above the zone's bottom edge (world units).
constexpr float kTextAboveBottom = 1.0f;
}  // namespace

TutorialBox::TutorialBox() {
  SetCallbacks(0);
}

void TutorialBox::OnTriggerEnter(engine::Collider& /*other*/) {
  if (!TextTutorial::Instance) return;
  engine::Vec2 box = transform().position().xy();
  auto* zone = GetComponent<engine::BoxCollider>();
  float height = zone ? zone->bounds().size.y : 0.0f;
  TextTutorial::Instance->Show(Content, {box.x, box.y - height / 2 + kTextAboveBottom});
}

void TutorialBox::OnTriggerExit(engine::Collider& /*other*/) {
  if (TextTutorial::Instance) TextTutorial::Instance->Hide();
}
