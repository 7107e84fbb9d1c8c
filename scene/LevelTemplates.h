#pragma once

/// Registers the templates the level builder spawns from the level layers: tiles, ground
/// colliders, blocks, pipes, items, hazards and monsters.
void RegisterLevelTemplates();
