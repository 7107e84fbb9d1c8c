#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
class GameObject;
class UiRect;
class UiText;
}  // namespace engine

/// The continue offer after a death: pay 100 coins of the mode's balance (Troll and Modern)
/// or watch a rewarded video to replay the level from the checkpoint, within a five-second
/// countdown; when it runs out, or on close, the game is over.
class ContinuePage : public engine::Component {
 public:
  /// The next level load is a continue: the loaders read and clear it.
  static inline bool Watched = false;
  /// The coin price of a continue.
  static inline int NumCoin = 100;
  /// Seconds the offer stands.
  static constexpr int kCountdownSeconds = 5;
  /// The panel drops in from this height.
  static constexpr float kPanelDropHeight = 400;
  static constexpr float kPanelDropSeconds = 0.5f;

  // Scene-configured.
  engine::UiText* TextCountDown = nullptr;
  engine::UiRect* Pannel = nullptr;
  engine::GameObject* ButtonVideo = nullptr;
  engine::GameObject* ButtonCoin = nullptr;

  ContinuePage() { SetCallbacks(kUpdate); }
  void OnEnable() override;
  /// Keeps the offers placed as they are shown.
  void Update() override;
  void OnDisable() override;

  /// Opens the popup and starts the countdown.
  void Show();
  void ButtonCoinClick();
  void ButtonVideoClick();
  void ButtonCloseClick();

  /// The number the countdown shows.
  int count() const { return count_; }

 private:
  /// Two offers side by side as the scene placed them; a lone one in the middle.
  void PlaceButtons();

  void Expire();
  void StopCountdown();
  void Hide();

  int count_ = 0;
  engine::TweenRef countdown_;
  bool placed_ = false;
  float videoX_ = 0;
  float coinX_ = 0;
};
