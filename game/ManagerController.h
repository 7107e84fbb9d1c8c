#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
class GameObject;
}  // namespace engine

class PlayerController;
class GamePage;

/// The game hub: the figures of the current play (time, score, coins, lives), the camera that
/// follows the hero without ever scrolling back, the countdown, the checkpoint chain, the
/// conversions of score and coins into lives, and the Classic progress in the store.
class ManagerController : public engine::Component,
                          public engine::SceneInstance<ManagerController> {
 public:
  /// The death sequence may still offer the free video continue.
  bool CanShowAds = true;
  engine::GameObject* PopupViewAds = nullptr;
  /// The hero's last safe position (world units).
  engine::Vec3 CheckPoint{};
  engine::Camera* GameCamera = nullptr;
  engine::Transform* GameCameraTransform = nullptr;
  ::PlayerController* PlayerController = nullptr;
  ::GamePage* GamePage = nullptr;
  engine::GameObject* HomePage = nullptr;
  engine::GameObject* SelectPage = nullptr;
  engine::GameObject* SelectTrollLevel = nullptr;
  engine::GameObject* SelectOtherLevel = nullptr;
  engine::Vec3 _temposition{};
  float MinX = 0;
  float MaxX = 0;
  float MinY = 0;
  float MaxY = 0;
  engine::Vec3 _refV{};
  int TimePlay = 0;
  int Score = 0;
  int Coin = 0;
  int Live = 0;
  engine::SequenceHandle CountPlayTime;
  /// The largest camera x reached in this level.
  float LengMove = 0;
  /// Half the visible width of the camera (world units).
  float Cam_Width = 0;

  ManagerController();
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void AddCoin(int coin);
  void AddScore(int score);
  void AddLive(int live);
  void UpdateTopBar();
  void CreateNewLevel();
  void StartCountTime();
  void StopCountTime();
  void SaveCheckPoint();
  void NextLevel();
  void Reset();
  void LoadInfor();
  void SaveGame();

  /// One frame of the camera follow (runs in LateUpdate, after the hero has moved).
  void FollowHero();
  /// `x` held within the camera's bounds (`MinX`..`MaxX`), where the view shows no more than
  /// the map from side to side.
  float ClampToMapX(float x) const;
  /// Puts the camera at `position` with its x held within the bounds (when the map is at least
  /// as wide as the view). Every jump of the camera
  /// (a level's start, an arrival through a pipe) goes through here: the follow never scrolls
  /// back, so a view placed past the map's edge would stay there.
  void PlaceCamera(engine::Vec3 position);

 private:
  engine::Sequence CountTime();
  /// Waits `firstWait` seconds, then saves a checkpoint whenever the hero stands in play, at
  /// most every 3 s, for the hub's whole life.
  engine::Sequence CheckPointSequence(float firstWait);
  void PulseHudText(engine::Transform* text);
};
