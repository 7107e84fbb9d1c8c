/*
 * Copies a constant table of layer numbers and names into the engine's layer table.
 */
#include "game/GameLayers.h"

#include "engine/core/Layers.h"

namespace GameLayers {

void DefineNames() {
  struct Named {
    int layer;
    const char* name;
  };
  // A layer added to the header needs a row here too, or this function gives it no name.
  static constexpr Named kNames[] = {
      {kGround, "Ground"},     {kBox, "Box"},       {kCoin, "Coin"}, {kMonster, "Monster"},
      {kFinish, "Finish"},     {kPlayer, "Player"}, {kUI, "UI"},     {kPipe, "Pipe"},
      {kFireball, "Fireball"}, {kZone, "Zone"},     {kItem, "Item"}, {kTutorial, "Tutorial"},
      {kCarrier, "Carrier"}};
  for (const Named& named : kNames) engine::Layers::Define(named.layer, named.name);
}

}  // namespace GameLayers
