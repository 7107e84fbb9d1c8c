#pragma once

#include <string_view>

#include "game/GameMode.h"

/// The tune a level plays, one per kind of place.
enum class LevelMusic { Overground, Underground, TreesAndSky, Castle, Modern };

/// The music of a level being built: Modern levels have their own tune; a pipe room is always
/// underground; a Classic world's third level climbs the tree tops and its fourth is the castle;
/// otherwise the tile sheet tells the place (2 underground, 3 castle stone, 4 sky, else open air).
LevelMusic LevelMusicFor(GameMode mode, int level, int tileSheet, bool pipeRoom);

/// The music resource of a tune ("Music/overworld").
std::string_view LevelMusicResource(LevelMusic music);
