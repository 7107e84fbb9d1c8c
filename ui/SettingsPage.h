#pragma once

#include "ui/BasePage.h"

namespace engine {
class UiText;
}

/// The settings page: the sound switch, the music, and the size and height of the on-screen
/// controls. The music and the controls are saved; the sound switch is the sound button's
/// own, which every start of the game sets afresh.
class SettingsPage : public BasePage {
 public:
  /// Store keys (integers).
  static constexpr const char* kMusicKey = "MusicOn";
  static constexpr const char* kTouchSizeKey = "TouchSize";
  static constexpr const char* kTouchLiftKey = "TouchLift";
  /// The steps of the controls' size (percent of the normal size) and of their lift from the
  /// screen's bottom (canvas units).
  static constexpr int kSizes[] = {85, 100, 120};
  static constexpr int kLifts[] = {0, 60, 120};

  engine::UiText* MusicLabel = nullptr;
  engine::UiText* SizeLabel = nullptr;
  engine::UiText* LiftLabel = nullptr;

  void ShowPage() override;
  void ButtonMusicClick();
  void ButtonSizeClick();
  void ButtonLiftClick();
  void ButtonBack();

  /// Starts the music as the store says (at game start).
  static void ApplyMusic();

 private:
  void ShowLabels();
};
