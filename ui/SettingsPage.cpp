/*
 * Lets the player step through the saved settings. Each click handler writes the next value to the
 * store first, then makes it take effect, then redraws the labels from the store. The store is the
 * only state: the page keeps no copy, and TouchControls reads the same keys.
 */
#include "ui/SettingsPage.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiText.h"
#include "ui/PageManager.h"
#include "ui/SoundController.h"
#include "ui/TouchControls.h"

namespace {
// Steps round the list: with 85, 100, 120 a stored 100 gives 120, and 120 gives 85. A value not in
// the list, such as 90, also falls through to the first step.
template <size_t N>
int NextStep(const int (&steps)[N], int current) {
  for (size_t i = 0; i + 1 < N; ++i) {
    if (steps[i] == current) return steps[i + 1];
  }
  return steps[0];
}
}  // namespace

void SettingsPage::ShowPage() {
  BasePage::ShowPage();
  ShowLabels();
}

// The defaults used for missing keys must agree with those in the click handlers and in
// TouchControls::ApplySettings, or a label would show a value that is not in force.
void SettingsPage::ShowLabels() {
  if (MusicLabel)
    MusicLabel->text = engine::Prefs::GetInt(kMusicKey, 1) ? "MUSIC: ON" : "MUSIC: OFF";
  if (SizeLabel) {
    SizeLabel->text =
        "SIZE: " + std::to_string(engine::Prefs::GetInt(kTouchSizeKey, kSizes[1])) + "%";
  }
  if (LiftLabel) {
    LiftLabel->text = "HEIGHT: +" + std::to_string(engine::Prefs::GetInt(kTouchLiftKey, kLifts[0]));
  }
  if (ShowLabel) ShowLabel->text = ControlsShownAlways() ? "SHOW: ALWAYS" : "SHOW: ON TOUCH";
}

bool SettingsPage::ControlsShownAlways() {
  return engine::Prefs::GetInt(kTouchShowKey, kShowOnTouch) == kShowAlways;
}

void SettingsPage::ApplyMusic() {
  SoundController* sound = SoundController::Instance;
  if (!sound || !sound->BackgroundSource) return;
  if (engine::Prefs::GetInt(kMusicKey, 1) != 0 && sound->IsSoundOn) {
    // Music already running is left alone, so applying the setting twice does not restart the
    // tune.
    if (!sound->BackgroundSource->isPlaying()) sound->PlayerBackgroundSound();
  } else {
    sound->BackgroundSource->Pause();
  }
}

void SettingsPage::ButtonMusicClick() {
  engine::Prefs::SetInt(kMusicKey, engine::Prefs::GetInt(kMusicKey, 1) ? 0 : 1);
  ApplyMusic();
  ShowLabels();
}

void SettingsPage::ButtonSizeClick() {
  engine::Prefs::SetInt(kTouchSizeKey,
                        NextStep(kSizes, engine::Prefs::GetInt(kTouchSizeKey, kSizes[1])));
  // ApplySettings reads the size back from the store, so the write has to come first.
  if (TouchControls::Instance) TouchControls::Instance->ApplySettings();
  ShowLabels();
}

void SettingsPage::ButtonLiftClick() {
  engine::Prefs::SetInt(kTouchLiftKey,
                        NextStep(kLifts, engine::Prefs::GetInt(kTouchLiftKey, kLifts[0])));
  if (TouchControls::Instance) TouchControls::Instance->ApplySettings();
  ShowLabels();
}

void SettingsPage::ButtonShowClick() {
  // TouchControls needs no call here, because it asks ControlsShownAlways again in its own
  // updates.
  engine::Prefs::SetInt(kTouchShowKey, ControlsShownAlways() ? kShowOnTouch : kShowAlways);
  ShowLabels();
}

void SettingsPage::ButtonBack() {
  if (PageManager::Instance) PageManager::Instance->ShowPage("HomePage", true);
}
