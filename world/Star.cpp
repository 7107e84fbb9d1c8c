/*
 * Passes the star's cached components to PowerUpMotion for rising, bouncing and collecting; Awake
 * has to fill parts_ before Init, whose callback moves the star from emergence to bouncing.
 */
#include "world/Star.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "platforms/TienProtect.h"
#include "world/ItemMove2.h"

void Star::Awake() {
  // The picture may hang on a child so that the star's origin is its centre.
  parts_.render = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  parts_.collider = GetComponent<engine::CircleCollider>();
  parts_.rigid = GetComponent<engine::Rigidbody>();
  parts_.mover = GetComponent<ItemMove2>();
}

void Star::OnDisable() {
  PowerUpMotion::Stop(transform());
}

void Star::Init() {
  // The callback captures a bare this, so it must not run after the star is destroyed.
  PowerUpMotion::Rise(transform(), parts_, [this] { ActiveMushroom(); });
}

void Star::ActiveMushroom() {
  PowerUpMotion::ComeAlive(parts_);
}

void Star::PlayerHitStar() {
  // Without a companion the star is still collected.
  if (TienProtect* companion = TienProtect::Instance) companion->gameObject().SetActive(true);
  PowerUpMotion::Collect(transform(), parts_);
}
