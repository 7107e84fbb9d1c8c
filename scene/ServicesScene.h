#pragma once

namespace engine {
class Scene;
}

/// The services object of the first scene: the ad facade and the video offer, the ads manager,
/// the screen tracker and the services keeper (`API`).
void BuildServices(engine::Scene& scene);
