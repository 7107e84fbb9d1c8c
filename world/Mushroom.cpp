/*
 * Hands its parts to PowerUpMotion, which does the moving, and gets control back through a
 * callback at the top of the rise. Init leads to ActiveMushroom and Init2 to ActiveFireItem; the
 * two paths differ in whether a mover is passed.
 */
#include "world/Mushroom.h"

#include "world/ItemMove.h"
#include "world/PowerUpMotion.h"

namespace {

PowerUpMotion::Parts PartsOf(const Mushroom& item, engine::Component* mover) {
  return {item.Render, item.MushroomCollider, item.Rigid, mover};
}

}  // namespace

void Mushroom::OnDisable() {
  PowerUpMotion::Stop(transform());
}

void Mushroom::Init() {
  PowerUpMotion::Rise(transform(), PartsOf(*this, GetComponent<ItemMove>()),
                      [this] { ActiveMushroom(); });
}

void Mushroom::Init2() {
  // With a null mover the shared steps leave walking alone.
  PowerUpMotion::Rise(transform(), PartsOf(*this, nullptr), [this] { ActiveFireItem(); });
}

void Mushroom::ActiveMushroom() {
  PowerUpMotion::ComeAlive(PartsOf(*this, GetComponent<ItemMove>()));
}

void Mushroom::ActiveFireItem() {
  PowerUpMotion::ComeAlive(PartsOf(*this, nullptr));
}

void Mushroom::PlayerHitMushRoom() {
  PowerUpMotion::Collect(transform(), PartsOf(*this, GetComponent<ItemMove>()));
}
