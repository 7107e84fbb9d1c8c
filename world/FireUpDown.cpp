#include "world/FireUpDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tags.h"

namespace {

// d = ½·g·t²·dt·Speed with the phase clock t: a throw under this gravity (units/s²).
constexpr float kGravity = 9.8f;
// The phase clock runs four times as fast as game time.
constexpr float kClockRate = 4.0f;

void MoveUp(engine::Transform& fire, float distance) {
  engine::Vec3 position = fire.position();
  position.y += distance;
  fire.SetPosition(position);
}

}  // namespace

void FireUpDown::Awake() {
  IsMovingUp = true;
  TimeMove = MaxTime;
  if (FireUpDownTransform) fireRest_ = FireUpDownTransform->localPosition();
}

void FireUpDown::InitBox() {
  if (Render) Render->flipY = false;
  IsMovingUp = true;
  TimeMove = MaxTime;
  BasicBox::InitBox();
  if (!FireUpDownTransform) return;
  // A jet recycled in mid-flight would otherwise start its next level's cycles from there.
  FireUpDownTransform->SetLocalPosition(fireRest_);
  StartPosition = FireUpDownTransform->position().xy();
}

void FireUpDown::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::kActive)) IsActived = true;
}

void FireUpDown::Update() {
  if (!IsActived || !FireUpDownTransform) return;
  float dt = engine::Time::deltaTime();
  float step = 0.5f * kGravity * TimeMove * TimeMove * dt * Speed;
  if (IsMovingUp) {
    Rise(step);
  } else {
    Fall(step);
  }
}

void FireUpDown::Rise(float step) {
  MoveUp(*FireUpDownTransform, step);
  TimeMove -= kClockRate * engine::Time::deltaTime();
  if (TimeMove <= 0) {
    IsMovingUp = false;
    if (Render) Render->flipY = true;
  }
}

void FireUpDown::Fall(float step) {
  MoveUp(*FireUpDownTransform, -step);
  TimeMove += kClockRate * engine::Time::deltaTime();
  if (TimeMove >= MaxTime) {
    IsMovingUp = true;
    if (Render) Render->flipY = false;
    FireUpDownTransform->SetPosition({StartPosition, FireUpDownTransform->position().z});
  }
}
