#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ContinuePage;

/// The in-game page: the top bar's figures, the level label, the information panel and the
/// popups. This first version keeps what it is told to show (read by the HUD drawing and by
/// tests); its popups and buttons come with the pages' own work.
class GamePage : public engine::Component, public engine::SceneInstance<GamePage> {
 public:
  /// Pulsed by the hub when Modern points turn into coins.
  engine::Transform* ScoreTextTransform = nullptr;
  engine::Transform* CoinTextTransform = nullptr;
  engine::GameObject* PausePopup = nullptr;
  /// The continue offer the death sequence opens. Scene-configured.
  ContinuePage* ContinuePopup = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void SetCoin(int coin) { shownCoin = coin; }
  void SetScore(int score) { shownScore = score; }
  void SetLive(int live) { shownLive = live; }
  void SetTimePlay(int seconds) { shownTime = seconds; }
  /// The mode, world and level label ("1-1", "Troll 3", ...).
  void SetTextMap(int map, int level);
  void ShowInfor() { ++informationShown; }
  /// The level-complete screen (first version: logs and counts).
  void ShowGameComplete();
  /// The game-over screen (first version: hides the hero, logs and counts).
  void ShowGameover();

  int shownCoin = 0;
  int shownScore = 0;
  int shownLive = 0;
  int shownTime = 0;
  std::string levelLabel;
  int informationShown = 0;
  int gameCompleteShown = 0;
  int gameoverShown = 0;
};
