#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Sequence.h"

namespace engine {
class AudioClip;
class AudioSource;
class UiButton;
struct Sprite;
}  // namespace engine

/// The one sound player of the game: background music, sound effects on the first free source
/// (adding sources as effects overlap), and the sound on/off button. A quick run of presses on
/// that button also unlocks, or locks again, every Troll and Modern level.
class SoundController : public engine::Component, public engine::SceneInstance<SoundController> {
 public:
  /// Presses within one gesture window that flip unlock-all: five in a second is far more than
  /// anyone toggling the sound does, yet easy to do on purpose.
  static constexpr int kGestureCount = 5;
  /// Seconds of real time a gesture window stays open after the press that opened it.
  static constexpr float kGestureWindowSeconds = 1.0f;
  /// The progress keys while unlock-all is on: every Modern and every Troll level.
  static constexpr int kModernLevels = 80;
  static constexpr int kTrollLevels = 5;

  SoundController();

  /// The sound on/off button; its image shows the state. Not owned.
  engine::UiButton* SoundButton = nullptr;
  /// The button images for sound on and off. Not owned.
  const engine::Sprite* OnSoundSprite = nullptr;
  const engine::Sprite* OffSoundSprite = nullptr;
  /// Plays the background music. Not owned.
  engine::AudioSource* BackgroundSource = nullptr;
  /// Whether effects play, and what the button shows. Not saved.
  bool IsSoundOn = true;
  /// The effect sources, in the order they are tried. They live on this object.
  std::vector<engine::AudioSource*> Sources;

  // The effect clips.
  std::shared_ptr<engine::AudioClip> MushroomAppear;
  std::shared_ptr<engine::AudioClip> BrickBreak;
  std::shared_ptr<engine::AudioClip> Click;
  std::shared_ptr<engine::AudioClip> MonsterDie1;
  std::shared_ptr<engine::AudioClip> MonsterDie2;
  std::shared_ptr<engine::AudioClip> HitCoin;
  std::shared_ptr<engine::AudioClip> HitMushroom;
  std::shared_ptr<engine::AudioClip> Fire;
  std::shared_ptr<engine::AudioClip> Jump;

  /// Further sound buttons (one per page) that act and show the state like `SoundButton`.
  void AddSoundButton(engine::UiButton& button);

  /// Presses inside the current gesture window.
  int countClick = 0;
  /// A gesture window is open.
  bool isCounting = false;
  /// Seconds left in the gesture window.
  float timeCount = 0;

  void Awake() override;
  void OnDestroy() override;

  /// Plays `clip` once on the first source that is free, or on a new one. Nothing while the
  /// sound is off or without a clip.
  void PlayerSound(const std::shared_ptr<engine::AudioClip>& clip);
  /// Starts (or resumes) the background music.
  void PlayerBackgroundSound();
  void PlayerBackgroundStop();
  /// Makes the music resource `music` ("Music/castle") the background tune: a new tune starts
  /// from its beginning (only while the sound is on), the tune already set keeps playing.
  void PlayMusic(std::string_view music);
  /// The sound button's handler: counts the gesture, then toggles the sound.
  void ButtonSoundClick();
  /// Closes the gesture window once its time has run out.
  engine::Sequence CountDown();

 private:
  void FlipUnlockAll();
  /// Shows the on or off image on the buttons.
  void ShowSoundState();

  std::vector<engine::UiButton*> moreButtons_;
};
