#pragma once

#include "engine/core/Vector.h"
#include "level/LevelCodes.h"

/// Values a scene file would hold that the game logic leaves to us, each with its reason.
namespace SceneTuning {

/// The game camera shows 7.84 units (14 classic tiles) top to bottom: a level's 15-row grid
/// fits with a row to spare, and sprites stay large on a phone held sideways.
inline constexpr float kCameraHalfHeight = 3.92f;
/// Art pixels per world unit: every sheet is drawn with one art pixel 0.04 units wide, so the
/// world is drawn at this resolution and scaled to the screen once.
inline constexpr float kArtPixelsPerUnit = 25.0f;
/// Sky of the overworld, shown where no background layer draws.
inline constexpr unsigned char kSkyRed = 107, kSkyGreen = 156, kSkyBlue = 247;

/// Tiles draw behind the blocks and items (which use 1 and up) and in front of the background.
inline constexpr int kTileSortingOrder = 0;
inline constexpr int kBlockSortingOrder = 1;
inline constexpr int kItemSortingOrder = 2;
inline constexpr int kMonsterSortingOrder = 3;
/// The hero draws above monsters and items; sequences lower it (e.g. into a pipe).
inline constexpr int kHeroSortingOrder = 4;
/// Pipes draw over the hero, so he vanishes into them.
inline constexpr int kPipeSortingOrder = 5;

/// The pipe label floats this far above the pipe's centre.
inline constexpr float kPipeLabelHeight = 0.9f;
inline constexpr float kPipeLabelSize = 0.35f;

/// Classic blocks and monsters fill one tile of the level grid; Modern tiles are smaller.
inline constexpr float kClassicTile = LevelCodes::kClassicTileSize;
inline constexpr float kModernTile = LevelCodes::kModernTileSize;
/// Coins are a bit smaller than a tile so that brushing past a corner does not collect them.
inline constexpr float kCoinRadius = 0.2f;

/// The finish pole: six shaft segments from the ground (3.4 units, a bit over two big heroes),
/// its trigger from its origin a tile below ground to the top, the flag starting just under
/// the ball.
inline constexpr int kPoleSegments = 6;
inline constexpr float kPoleHeight = 3.92f;
inline constexpr float kPoleWidth = 0.16f;
inline constexpr float kFlagTop = 3.4f;

/// The story key's trigger covers its picture (14 x 7 art pixels); the hero stops just short.
inline constexpr engine::Vec2 kKeySize{0.56f, 0.28f};
inline constexpr float kKeyWalkShort = 0.6f;

/// The companion's first picture in "Sprites/platforms" (its clip takes over once it shows).
inline constexpr int kCompanionSprite = 17;

/// A menu that replaces play ignores Return/Space this long (unscaled seconds): a jump pressed
/// as the hero dies, or a player's reaction to the popup, must not press its first button.
inline constexpr float kMenuPressSettle = 0.4f;

}  // namespace SceneTuning
