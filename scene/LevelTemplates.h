#pragma once

/// Registers the templates of the level's structure: tiles, ground colliders and pipes.
void RegisterLevelTemplates();
