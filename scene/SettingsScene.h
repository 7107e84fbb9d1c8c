#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// The settings page under `root`.
void BuildSettingsPage(engine::Scene& scene, engine::GameObject& root);
