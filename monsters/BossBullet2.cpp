/*
 * Throws a pooled bomb with a random sideways and upward speed, leaves its flight to the physics
 * body, and recycles it on touching ground.
 */
#include "monsters/BossBullet2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "game/Tags.h"

BossBullet2::BossBullet2() {
  SetCallbacks(0);
}

void BossBullet2::Init(engine::Vec3 position, bool direct) {
  transform().SetPosition({position.x, position.y, 0});
  if (!Rigid) return;
  Rigid->SetVelocity({});
  // The `direct` case negates and swaps the limits, giving −3 to −1 across; the other case gives 1
  // to 3.
  float across = direct ? engine::Random::Range(-kMaxAcross, -kMinAcross)
                        : engine::Random::Range(kMinAcross, kMaxAcross);
  float up = engine::Random::Range(kMinUp, kMaxUp);
  Rigid->SetVelocity({across, up});
  Rigid->AddTorque(direct ? kTorque : -kTorque);
}

void BossBullet2::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Tags::kGround)) return;
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(gameObject());
}
