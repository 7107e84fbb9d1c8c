#pragma once

namespace bot {

/// What the bot sees around the hero in one frame, looking right (the way classic levels run).
/// Filled by `Lookout::Look`, read by `AutoPlayer`'s decisions.
struct Sight {
  /// Something solid (ground, a block, a pipe) right in front of the body.
  bool wallAhead = false;
  /// No floor a little in front of the feet, down to the depth a pit is judged by.
  bool pitAhead = false;
  /// The same just behind the body (a back-off stops there).
  bool pitBehind = false;
  /// A live monster or a hazard close in front, at body height.
  bool monsterAhead = false;
  /// A live monster or a hazard in front, on the floor under the feet: coming down, the hero
  /// would land beside it.
  bool landingDanger = false;
  /// A live monster further in front, in a fireball's path.
  bool fireTarget = false;
  /// Floor somewhere under the feet (a fall would land here).
  bool floorBelow = false;
  /// Floor right under the feet: the hero stands on it (and does not merely touch a wall,
  /// which the hero's own ground test also counts).
  bool standing = false;
  /// The floor under the feet stops just past the body's front (nothing there, or only floor
  /// so far below that it counts as a pit): a landing here has no room to run on.
  bool runwayEnds = false;
};

}  // namespace bot
