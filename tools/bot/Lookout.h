#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "tools/bot/FlightPredictor.h"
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
  /// How bad a landing is, from best to worst.
  enum class Risk { Safe, OnEdge, PastFinish, BesideMonster, Fall };

  Lookout();

  /// Everything `Sight` holds, for `hero` where he stands now.
  Sight Look(PlayerController& hero);
  /// How the hero would fare coming down at `landing`: in a pit, beside a monster (or on one
  /// that hurts when landed on) as it will have walked by then, past the finish `sight` saw,
  /// on an edge (the middle of his feet over nothing, on the floor or on a moving platform
  /// where it will be), or safely.
  Risk Judge(const PlayerController& hero, const FlightPredictor::Landing& landing,
             const Sight& sight);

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
  /// Where the pit first found `pitReach` in front of the body starts, world units.
  float PitEdge(const PlayerController& hero, const Body& body, float pitReach);
  /// Something `counts` overlapping the box from `near` to `far` units in front of the body,
  /// from `bottom` to `top` units over the feet (negative: under them).
  bool DangerIn(const PlayerController& hero, const Body& body, float near, float far, float bottom,
                float top, bool (*counts)(engine::Collider&) = &IsDangerous);
  /// Spikes or lava lying no higher than the feet, and nothing else dangerous, in the box from
  /// `near` to `far` units in front of the body (as high as monsters are looked for).
  bool OnlyTrapBed(const PlayerController& hero, const Body& body, float near, float far,
                   float head);
  /// The right edge of the finish pole ahead, or infinity.
  float FinishEnd(const Body& body);
  /// A live monster or a hazard.
  static bool IsDangerous(engine::Collider& collider);
  /// A live monster whose touch hurts a standing hero (not fire, bars or bullets).
  static bool IsHurtingMonster(engine::Collider& collider);
  /// A bullet flying left, at a hero running right, or waiting to.
  static bool IsDangerousBullet(engine::Collider& collider);
  /// In the way, and no bullet.
  static bool IsDangerousNonBullet(engine::Collider& collider);
  /// Landing on it is a stomp that does the hero no harm.
  static bool IsStompable(engine::Collider& collider);
  /// How far it may have walked in `seconds`, units (positive: to the right).
  static float WalkIn(engine::Collider& collider, float seconds);

  std::vector<engine::RaycastHit> hits_;
  std::vector<engine::Collider*> overlaps_;
};

}  // namespace bot
