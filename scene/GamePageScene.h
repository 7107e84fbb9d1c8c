#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// The game page under `root`: the top bar, the pause popup, the result popup with the level
/// information, the Classic game-over banner, the rate-us panel, the continue popup and the
/// story panel.
void BuildGamePage(engine::Scene& scene, engine::GameObject& root);
