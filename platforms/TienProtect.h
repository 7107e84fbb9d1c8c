#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Vector.h"

class PlayerController;

/// The star companion: it shows up 4 units above the hero when he takes a star, trails him
/// (1 unit up, half a unit behind) for 10 seconds, flies off to the upper right for 2 more,
/// and then hides and ends the star power through OnTienExit. While it follows, the hero
/// shimmers; when it leaves, he is drawn plain again and a chime sounds.
class TienProtect : public engine::Component, public engine::SceneInstance<TienProtect> {
 public:
  /// Seconds of following, and the second the star power ends.
  static constexpr float kFollowSeconds = 10.0f;
  static constexpr float kExitSeconds = 12.0f;

  TienProtect();

  /// The hero (set on the scene object).
  PlayerController* Player = nullptr;
  /// Seconds since the companion appeared.
  float time = 0;
  /// Listeners called when the star power ends.
  std::vector<std::function<void()>> OnTienExit;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Follow(engine::Vec2 hero, bool heroFacesLeft);
  void Leave(engine::Vec2 hero);
  void Exit();
  void Face(bool left);
  void SetPosition(engine::Vec2 position);
  void ShimmerHero(bool on);
};
