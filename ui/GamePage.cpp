#include "ui/GamePage.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"

void GamePage::Awake() {
  Instance = this;
}

void GamePage::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GamePage::SetTextMap(int map, int level) {
  int mode = GameMap::Instance ? GameMap::Instance->Mode : 1;
  if (mode == 2) {
    levelLabel = "Troll " + std::to_string(level);
  } else if (mode == 3) {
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
