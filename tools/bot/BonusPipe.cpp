#include "tools/bot/BonusPipe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "level/GameMap.h"
#include "level/OtherMapPipe.h"
#include "player/PlayerController.h"

namespace bot {

namespace {
// The hero goes down a pipe whose mouth holds his feet: the bot tests the same point.
constexpr float kMouthReach = 0.01f;
}  // namespace

bool OverBonusPipe(const PlayerController& hero, std::vector<engine::Collider*>& overlaps) {
  GameMap* map = GameMap::Instance;
  if (!map) return false;
  engine::Physics::OverlapCircleAll(hero.transform().position().xy(), kMouthReach, hero.PipeMask,
                                    overlaps);
  for (engine::Collider* collider : overlaps) {
    auto* pipe = collider->gameObject().GetComponent<OtherMapPipe>();
    if (!pipe) continue;
    if (pipe->Type == PipeType::enter && map->FallTransform) return true;
    if (pipe->Type == PipeType::exit && map->SpawnTransform) return true;
  }
  return false;
}

}  // namespace bot
