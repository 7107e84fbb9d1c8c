/*
 * Creates the sound controller with its effect clips, and a child object whose looping source
 * plays the background tune. One constant sets both the controller's flag and whether the tune
 * starts, so the two agree from the first frame.
 */
#include "scene/SoundScene.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/SoundController.h"

using engine::GameObject;

namespace {

// The game starts with sound on and the overworld tune playing: the player hears the game
// at once and the button's first press silences it.
constexpr bool kSoundOnAtStart = true;
constexpr const char* kBackgroundMusic = "Music/overworld";

// Turns a slot name into a clip path: "Jump" loads "Sounds/Jump". Renaming a slot therefore means
// renaming its asset too.
std::shared_ptr<engine::AudioClip> Effect(std::string_view slot) {
  return engine::AudioClip::Load("Sounds/" + std::string(slot));
}

}  // namespace

GameObject& BuildSoundController(engine::Scene& scene) {
  GameObject& object = scene.CreateObject("SoundController");
  auto& controller = object.AddComponent<SoundController>();
  controller.IsSoundOn = kSoundOnAtStart;

  GameObject& music = scene.CreateObject("BackgroundMusic", &object.transform());
  auto& background = music.AddComponent<engine::AudioSource>();
  background.SetClip(engine::AudioClip::Load(kBackgroundMusic));
  background.SetLoop(true);
  // The controller holds a plain pointer to the source, which lives on the child object.
  controller.BackgroundSource = &background;
  // Comes after the clip and the loop flag are set, so the source has something to play.
  if (kSoundOnAtStart) background.Play();

  controller.MushroomAppear = Effect("MushroomAppear");
  controller.BrickBreak = Effect("BrickBreak");
  controller.Click = Effect("Click");
  controller.MonsterDie1 = Effect("MonsterDie1");
  controller.MonsterDie2 = Effect("MonsterDie2");
  controller.HitCoin = Effect("HitCoin");
  controller.HitMushroom = Effect("HitMushroom");
  controller.Fire = Effect("Fire");
  controller.Jump = Effect("Jump");
  return object;
}
