/*
 * Hides itself each time it is enabled; a strike reveals it, pops the coin and pays at once,
 * before the base bump.
 */
#include "world/CoinBoxHidden.h"

#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "world/WorldLinks.h"

void CoinBoxHidden::OnEnable() {
  BasicBox::OnEnable();
  Conceal();
}

void CoinBoxHidden::PlayerHitBox() {
  if (HasBlockBelow() || IsActived) return;
  Reveal();
  if (GameMap* map = WorldLinks::Map()) map->CreateCoinBonus(PlanePosition());
  if (ManagerController* hub = WorldLinks::Hub()) hub->AddCoin(1);
  BasicBox::PlayerHitBox();
}
