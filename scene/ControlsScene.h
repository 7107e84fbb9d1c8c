#pragma once

namespace engine {
class Scene;
}

/// Builds the on-screen controls: a canvas over the game with left, right and down at the
/// bottom left and jump and fire at the bottom right, wired to the hero.
void BuildTouchControls(engine::Scene& scene);
