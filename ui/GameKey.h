#pragma once

#include <string>
#include <vector>
#include "engine/core/SceneInstance.h"

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

/// The story end key: when the hero reaches it, the story panel types two short messages
/// letter by letter and the level counts as completed. P opens the panel (a desktop shortcut).
class GameKey : public engine::Component, public engine::SceneInstance<GameKey> {
 public:
  /// Each message stays whole on the panel this long before the next.
  static constexpr float kMessageHoldSeconds = 1.5f;

  // Scene-configured.
  engine::UiText* TextView = nullptr;
  engine::GameObject* PannelInfor = nullptr;

  std::vector<std::string> Infors;
  int index1 = 0;
  /// Characters (not bytes) of the message shown.
  int index2 = 0;

  GameKey() { SetCallbacks(kUpdate); }
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Update() override;

  void Show();
  void ButtonSkipClick();
  void ShowWin();
  engine::Sequence PlayText();

  /// Times the panel was opened.
  int shown = 0;

 private:
  engine::SequenceHandle playText_;
  /// This level's story has been told (the shortcut must not complete it twice).
  bool told_ = false;
};
