#pragma once

namespace engine {

class GameObject;

/// A piece of the engine that plugs into the frame (input, physics, tweens, animation,
/// rendering). Each hook runs at its place in the frame; the defaults do nothing.
/// Frame order: SampleInput → (FixedUpdate on all → PhysicsStep) per fixed step → Start →
/// Update → sequences and delayed calls → Animate → LateUpdate → Render.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void SampleInput() {}
  /// One fixed step of `dt` seconds of game time, after FixedUpdate.
  virtual void PhysicsStep(float /*dt*/) {}
  /// After sequences and delayed calls: tweens and frame animations advance.
  virtual void Animate(float /*dt*/, float /*unscaledDt*/) {}
  /// Before any system renders: poses handed to the drawing are made ready.
  virtual void BeforeRender() {}
  virtual void Render() {}
  /// The object is being destroyed: drop every reference to it.
  virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

}  // namespace engine
