#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// Builds the SoundController object: its nine effect clips from "Sounds/<Slot>" and a looping
/// background source playing "Music/overworld". The sound button is wired by the page that
/// shows it. Returns the controller's object.
engine::GameObject& BuildSoundController(engine::Scene& scene);
