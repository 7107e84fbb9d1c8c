#pragma once

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

/// Builds the parallax background as a child of `camera`: a BackgroundController over four
/// groups of three scrolling layers ("Backgrounds/bg{group}_{layer}", layer 0 farthest), group 0
/// shown and the others hidden. Returns the controller's object.
engine::GameObject& BuildBackground(engine::Scene& scene, engine::Camera& camera);
