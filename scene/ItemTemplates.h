#pragma once

/// Registers the templates the item layer places: blocks, coins, springs and hazards.
void RegisterItemTemplates();
