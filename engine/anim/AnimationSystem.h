#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;
class SpriteAnimator;

/// Advances the scene's enabled sprite animators in `SceneSystem::Animate`, with scaled game
/// time (or real time for animators that ask for it).
class AnimationSystem : public SceneSystem {
 public:
  explicit AnimationSystem(Scene& scene) : scene_(scene) {}

  void Animate(float dt, float unscaledDt) override;

 private:
  Scene& scene_;
  // The animators of this frame: end handlers may enable or disable others meanwhile.
  std::vector<SpriteAnimator*> batch_;
};

}  // namespace engine
