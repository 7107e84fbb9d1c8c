#pragma once

/// Registers the Modern levels' own templates as data: moving, falling and motor platforms, the
/// saw, the pipes of the hidden bonus area and the crumbling stand. The platforms' motion comes
/// with their own behaviours; here they are solid pieces with their pictures.
void RegisterModernTemplates();
