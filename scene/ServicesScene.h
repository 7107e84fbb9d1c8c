#pragma once

namespace engine {
class Scene;
}

/// The services object of the first scene (the ad facade and the video offer, the ads manager,
/// the screen tracker, the services keeper `API`, the reminders and remote configuration) and
/// the canvas the house ads are drawn on.
void BuildServices(engine::Scene& scene);
