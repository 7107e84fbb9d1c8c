#pragma once

#include "ui/BasePage.h"

namespace engine {
class UiText;
}

/// The settings page: the sound switch, the music, and the size, height and showing of the
/// on-screen controls. The music and the controls are saved; the sound switch is the sound button's
/// own, which every start of the game sets afresh.
class SettingsPage : public BasePage {
 public:
  /// Store keys (integers).
  static constexpr const char* kMusicKey = "MusicOn";
  static constexpr const char* kTouchSizeKey = "TouchSize";
  static constexpr const char* kTouchLiftKey = "TouchLift";
  static constexpr const char* kTouchShowKey = "TouchShow";
  /// When the on-screen controls show: once a finger touches the screen (from the start on a
  /// phone), or always (a mouse-only player on a desktop).
  static constexpr int kShowOnTouch = 0;
  static constexpr int kShowAlways = 1;
  /// The steps of the controls' size (percent of the normal size) and of their lift from the
  /// screen's bottom (canvas units).
  static constexpr int kSizes[] = {85, 100, 120};
  static constexpr int kLifts[] = {0, 60, 120};

  engine::UiText* MusicLabel = nullptr;
  engine::UiText* SizeLabel = nullptr;
  engine::UiText* LiftLabel = nullptr;
  engine::UiText* ShowLabel = nullptr;

  void ShowPage() override;
  void ButtonMusicClick();
  void ButtonSizeClick();
  void ButtonLiftClick();
  void ButtonShowClick();
  void ButtonBack();

  /// The store says the on-screen controls show always.
  static bool ControlsShownAlways();
  /// Starts the music as the store says (at game start).
  static void ApplyMusic();

 private:
  void ShowLabels();
};
