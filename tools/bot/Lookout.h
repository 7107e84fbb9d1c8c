#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "tools/bot/Sight.h"

namespace engine {
class Collider;
}
class PlayerController;

namespace bot {

/// The bot's eyes: short physics casts from the hero's feet and body, with the hero's own layer
/// masks, so the bot sees what the hero would bump into. Keeps its result lists, so a look
/// allocates nothing after the first frames.
class Lookout {
 public:
  Lookout();

  /// Everything `Sight` holds, for `hero` where he stands now.
  Sight Look(PlayerController& hero);

 private:
  struct Body {
    /// Bottom centre of the active body collider, world units.
    engine::Vec2 feet;
    /// Width and height of the body, world units.
    engine::Vec2 size;
    float front() const { return feet.x + size.x / 2; }
    float back() const { return feet.x - size.x / 2; }
  };

  bool WallAhead(const PlayerController& hero, const Body& body);
  /// Solid floor right under the feet, across (nearly) the body's width.
  bool Standing(const PlayerController& hero, const Body& body);
  /// How far under `from` the first solid floor is, within `depth`; infinity when none.
  float FloorDepth(const PlayerController& hero, engine::Vec2 from, float depth);
  /// A live monster or a hazard overlapping the box from `near` to `far` units in front of the
  /// body, from `bottom` to `top` units over the feet (negative: under them).
  bool DangerIn(const PlayerController& hero, const Body& body, float near, float far, float bottom,
                float top);
  const engine::RaycastHit* FirstSolid(const std::vector<engine::RaycastHit>& hits) const;
  static bool IsDangerous(engine::Collider& collider);

  std::vector<engine::RaycastHit> hits_;
  std::vector<engine::Collider*> overlaps_;
};

}  // namespace bot
