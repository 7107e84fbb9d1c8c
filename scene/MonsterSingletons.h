#pragma once

namespace engine {
class Scene;
}

/// Builds the monster objects that live in the scene rather than in the pools: the flying
/// spawner (`Monster9`, on its camera-following carrier) and the classic boss (`BossScripts`).
/// Both register themselves and start hidden; the level builder puts them into play. Also lets
/// monsters pass through one another (no contact between two "Monster"-layer colliders).
void BuildMonsterSingletons(engine::Scene& scene);
