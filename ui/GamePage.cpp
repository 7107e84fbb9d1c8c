#include "ui/GamePage.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"

void GamePage::Awake() {
  ClaimInstance();
}

void GamePage::OnDestroy() {
  ReleaseInstance();
}

void GamePage::SetTextMap(int map, int level) {
  GameMode mode = GameMap::Instance ? GameMap::Instance->Mode : GameMode::Classic;
  if (mode == GameMode::Troll) {
    levelLabel = "Troll " + std::to_string(level);
  } else if (mode == GameMode::Modern) {
    levelLabel = "Modern " + std::to_string(level);
  } else {
    levelLabel = std::to_string(map) + "-" + std::to_string(level);
  }
}

void GamePage::ShowGameComplete() {
  engine::Log::Info("ShowGameComplete............");
  ++gameCompleteShown;
}

void GamePage::ShowGameover() {
  if (PlayerController::Instance) PlayerController::Instance->gameObject().SetActive(false);
  ++gameoverShown;
  engine::Log::Info("Game over ................");
}
