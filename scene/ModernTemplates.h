#pragma once

/// Registers the Modern levels' own templates: the shuttles, the zigzag lift, the falling and
/// motor platforms (each a kinematic plank with a carrying band on top), the saw, the pipes of
/// the hidden bonus area and the crumbling stand.
void RegisterModernTemplates();
