#pragma once

/// Registers the templates the spawning services use: the short effects (dust, sparkles, brick
/// chunks, power-up glow, kill puff), the floating score, the tutorial zone, and placeholder
/// items (a sprite and a trigger) for the bonus coin, mushrooms, fire item and star.
void RegisterEffectTemplates();
