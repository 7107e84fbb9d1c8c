#pragma once

namespace engine {
class Scene;
}
class PlayerController;

/// Builds the hero: its object, body, skeletons (named-animation players), masks and layers.
PlayerController& BuildHeroObject(engine::Scene& scene);
