#pragma once

#include <limits>

namespace bot {

/// What the bot sees around the hero in one frame, looking right (the way classic levels run).
/// Filled by `Lookout::Look`, read by `AutoPlayer`'s decisions.
struct Sight {
  /// The hero stands: on floor right under his feet, or at rest on a corner; not merely
  /// touching a wall, which the hero's own ground test also counts.
  bool standing = false;
  /// Something solid (ground, a block, a pipe) right in front of the body.
  bool wallAhead = false;
  /// No floor a little in front of the feet, down to the depth a pit is judged by.
  bool pitAhead = false;
  /// The same just behind the body (a back-off stops there).
  bool pitBehind = false;
  /// A pit starts a little further ahead, close enough to be jumped early.
  bool pitNear = false;
  /// Where that pit starts (its near edge, to a hundredth of a unit), world units; infinity when no
  /// pit is near.
  float pitStart = std::numeric_limits<float>::infinity();
  /// A live monster or a hazard close in front, at body height.
  bool monsterAhead = false;
  /// What is ahead is only a bed of spikes or lava set into the floor (no higher than the
  /// feet): it lies still, so it is jumped from its very edge, like a pit.
  bool trapBedOnly = false;
  /// Such a bed starts right in front of the feet.
  bool trapBedAtFeet = false;
  /// A live monster right over the head (a fish coming down, a walker falling off a ledge):
  /// touching it while standing hurts, in the air it does not.
  bool monsterAbove = false;
  /// A live monster or a hazard further in front, in a fireball's path.
  bool fireTarget = false;
  /// The right edge of the finish pole when it stands ahead within sight, world units; a
  /// landing past it has missed the finish. Infinity when there is none.
  float finishEnd = std::numeric_limits<float>::infinity();
};

}  // namespace bot
