#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
struct Sprite;
}  // namespace engine

/// A level button of a list: open (its number shown on the open picture) or locked (the
/// padlock picture, no number). Its first child holds the number's text.
class LevelItem : public engine::Component {
 public:
  int Level = 0;
  bool IsOpen = false;
  /// The open and locked pictures. Scene-configured (the map's `UnLockLevelImg` and
  /// `LockLevelImg`).
  const engine::Sprite* UnLockLevelImg = nullptr;
  const engine::Sprite* LockLevelImg = nullptr;

  LevelItem() { SetCallbacks(0); }
  /// Registers the click handler on the button.
  void Start() override;
  void Init(int level, bool isUnlock);

 protected:
  virtual void OnClick() = 0;
};
