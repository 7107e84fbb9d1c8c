#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "tools/bot/FlightPredictor.h"
#include "tools/bot/Steering.h"

namespace engine {
class Collider;
}
class BossBase;
class PlayerController;

namespace bot {

/// How the bot fights a skeleton of a Modern level, which takes five stomps and hurts at any
/// other touch: on the ground it closes in and jumps when the jump comes down on the
/// skeleton's head as the skeleton will have walked by then; while a stomp does not count (the
/// second after one) it keeps its distance, and jumps over the skeleton when cornered.
class BossFight {
 public:
  /// What to do this frame while standing.
  struct Move {
    Steering steering = Steering::Coast;
    bool jump = false;
  };

  BossFight();

  /// The live skeleton within reach of the hero, or null (no fight: the bot plays as usual).
  BossBase* Find(const PlayerController& hero);
  /// The way to steer in the air: towards the skeleton's middle, whose head is safe to come
  /// down on (a stomp counts, or the hero stands on it until one does).
  Steering Preferred(const PlayerController& hero, const BossBase& boss) const;
  /// The standing move against `boss`.
  Move Decide(PlayerController& hero, BossBase& boss, FlightPredictor& predictor);

 private:
  /// Where the jump's landing is against the skeleton then: on its head, clear beyond it, or
  /// neither.
  bool LandsOnHead(const BossBase& boss, const FlightPredictor::Landing& landing) const;
  bool LandsBeyond(const BossBase& boss, const FlightPredictor::Landing& landing, float side) const;
  /// The skeleton's x `seconds` from now.
  float BossXIn(const BossBase& boss, float seconds) const;
  float HalfWidth(const BossBase& boss) const;

  std::vector<engine::Collider*> overlaps_;
};

}  // namespace bot
