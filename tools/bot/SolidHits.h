#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace bot {

/// The nearest hit of a cast that is solid (triggers are seen by queries but stop nothing), or
/// null. Hits come sorted by distance.
inline const engine::RaycastHit* FirstSolid(const std::vector<engine::RaycastHit>& hits) {
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider->isTrigger()) return &hit;
  }
  return nullptr;
}

}  // namespace bot
