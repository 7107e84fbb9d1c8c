#pragma once

/// Registers the templates the item layer places and the blocks release: blocks, coins, the
/// popping coin, power-ups, springs and hazards. Sets the item layer's collisions
/// in the current physics world.
void RegisterItemTemplates();
