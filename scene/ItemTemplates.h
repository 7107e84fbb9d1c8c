#pragma once

/// The layer of the power-ups (mushrooms, fire item, star) and the springs: on the hero's body
/// search, and solid only against ground and blocks, so items land and walk but never shove
/// the hero or the monsters, and fireballs fly through them. (8 is the pipes', 9 and 10 the
/// hero's.)
inline constexpr int kItemLayer = 11;

/// Registers the templates the item layer places and the blocks release: blocks, coins, the
/// popping coin, power-ups, springs and hazards. Defines the "Item" layer and its collisions
/// in the current physics world.
void RegisterItemTemplates();
