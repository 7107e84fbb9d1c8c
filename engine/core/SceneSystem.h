#pragma once

namespace engine {

class GameObject;
class Scene;

/// A piece of the engine that plugs into the frame (input, physics, tweens, animation,
/// rendering). Each hook runs at its place in the frame; the defaults do nothing.
/// Frame order: SampleInput → (FixedUpdate on all → PhysicsStep) per fixed step → Start →
/// Update → sequences and delayed calls → Animate → LateUpdate → Render.
///
/// A system is in one scene at a time. It leaves that scene when it is destroyed, and the
/// scene lets go of it when the scene goes first, so either may outlive the other.
class SceneSystem {
 public:
  SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;
  virtual ~SceneSystem();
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

 private:
  friend class Scene;
  /// The scene that runs this system, if any.
  Scene* addedTo_ = nullptr;
};

}  // namespace engine
