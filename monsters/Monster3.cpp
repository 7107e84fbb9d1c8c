/*
 * Turns a stomp back on the hero: KillPlayer runs unless `IsImmortal` or `IsProteced` is set.
 */
#include "monsters/Monster3.h"

#include "game/GameConfig.h"
#include "player/PlayerController.h"

void Monster3::Start() {
  Speed = GameConfig::Monster3Speed();
}

void Monster3::KillMonsterMode1() {
  PlayerController* hero = PlayerController::Instance;
  if (hero && !hero->IsImmortal && !hero->IsProteced) hero->KillPlayer();
}
