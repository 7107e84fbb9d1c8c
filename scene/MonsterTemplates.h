#pragma once

/// Registers the templates the monster layer places.
void RegisterMonsterTemplates();
