/*
 * Plays effects and music and runs the sound button. IsSoundOn gates new effects and the start of
 * a new tune, and turning it off pauses the music. Each button press both toggles the sound and
 * counts toward the unlock gesture, whose window is timed by the CountDown sequence.
 */
#include "ui/SoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/PrefKeys.h"

namespace {
constexpr const char* kCountDown = "CountDown";
}  // namespace

// No per-frame callback is requested: the one timed job, the gesture window, runs as a sequence.
SoundController::SoundController() {
  SetCallbacks(0);
}

void SoundController::Awake() {
  ClaimInstance();
}

void SoundController::OnDestroy() {
  ReleaseInstance();
}

// A source that is still playing is passed over, so overlapping effects do not cut each other off.
// Added sources stay in the list for reuse, so it grows only to the largest overlap met.
void SoundController::PlayerSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!IsSoundOn || !clip) return;
  for (engine::AudioSource* source : Sources) {
    if (source->isPlaying()) continue;
    source->SetClip(clip);
    source->Play();
    return;
  }
  auto& added = gameObject().AddComponent<engine::AudioSource>();
  added.SetClip(clip);
  added.Play();
  Sources.push_back(&added);
}

void SoundController::PlayerBackgroundSound() {
  if (!BackgroundSource) return;
  if (BackgroundSource->isPaused()) {
    BackgroundSource->UnPause();
  } else {
    BackgroundSource->Play();
  }
}

void SoundController::PlayerBackgroundStop() {
  if (BackgroundSource) BackgroundSource->Stop();
}

void SoundController::PlayMusic(std::string_view music) {
  if (!BackgroundSource) return;
  const std::shared_ptr<engine::AudioClip>& current = BackgroundSource->clip();
  // Asking for the tune already set returns before the stop, so the music carries on across such
  // calls.
  if (current && current->name() == music) return;
  BackgroundSource->Stop();
  BackgroundSource->SetClip(engine::AudioClip::Load(music));
  if (IsSoundOn) BackgroundSource->Play();
}

// The count rises before the window opens, so the opening press counts as the first. Five presses
// also toggle the sound five times: starting from on, it ends off.
void SoundController::ButtonSoundClick() {
  ++countClick;
  if (countClick >= kGestureCount) FlipUnlockAll();
  // Later presses in an open window neither restart the sequence nor extend the time.
  if (!isCounting) {
    isCounting = true;
    timeCount = kGestureWindowSeconds;
    StartSequence(CountDown(), kCountDown);
  }
  IsSoundOn = !IsSoundOn;
  if (IsSoundOn) {
    PlayerBackgroundSound();
  } else if (BackgroundSource) {
    BackgroundSource->Pause();
  }
  ShowSoundState();
}

engine::Sequence SoundController::CountDown() {
  // Waiting first keeps the time of the pressing frame out of the count. At 0.25 s a frame, four
  // subtractions bring 1.0 to 0, and the window closes one frame later.
  co_await engine::WaitFrame{};
  // Real time: the window closes after one second even while the game is paused.
  while (timeCount > 0) {
    timeCount -= engine::Time::unscaledDeltaTime();
    co_await engine::WaitFrame{};
  }
  countClick = 0;
  isCounting = false;
}

// Locking again writes 1 to both progress keys, not the values they held before unlocking.
void SoundController::FlipUnlockAll() {
  bool unlocked = engine::Prefs::GetInt(PrefKeys::kOpenAll) != 0;
  engine::Prefs::SetInt(PrefKeys::kOpenAll, unlocked ? 0 : 1);
  engine::Prefs::SetInt(PrefKeys::kMaxOtherPlayed, unlocked ? 1 : kModernLevels);
  engine::Prefs::SetInt(PrefKeys::kMaxTrollPlayed, unlocked ? 1 : kTrollLevels);
}

// The first button fills SoundButton if the scene left it empty; others go to the extra list. The
// refresh gives a late button the right picture at once.
void SoundController::AddSoundButton(engine::UiButton& button) {
  if (!SoundButton) {
    SoundButton = &button;
  } else {
    moreButtons_.push_back(&button);
  }
  ShowSoundState();
}

void SoundController::ShowSoundState() {
  auto show = [this](engine::UiButton* button) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::UiImage>()) {
      image->sprite = IsSoundOn ? OnSoundSprite : OffSoundSprite;
    }
  };
  show(SoundButton);
  for (engine::UiButton* button : moreButtons_) show(button);
}
