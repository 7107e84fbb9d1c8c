#pragma once

#include <array>
#include <string_view>

/// The vocabulary of the level files, read by the level builder, written by the level compiler
/// and checked by the level checker: layer names, the item and monster codes of the Classic
/// grids, the layers and kinds of the Modern maps. Header only, so the tools share it.
namespace LevelCodes {

/// The side of a grid cell in world units: the Classic (and Troll) tiles and the smaller
/// Modern ones.
inline constexpr float kClassicTileSize = 0.56f;
inline constexpr float kModernTileSize = 0.32f;

// --- Classic (and Troll) level files ---------------------------------------------------------
/// Tile layers: the drawn background, the solid map, the item grid and the monster grid.
inline constexpr std::string_view kBackgroundLayer = "bg";
inline constexpr std::string_view kMapLayer = "Map";
inline constexpr std::string_view kItemLayer = "Item";
inline constexpr std::string_view kMonsterLayer = "Monster";
/// Object layers: ground rectangles and polygons, pipes, tutorial boxes.
inline constexpr std::string_view kColliderLayer = "Collider";
inline constexpr std::string_view kPipeLayer = "Chui ong";
inline constexpr std::string_view kTutorialLayer = "HuongDan";

/// Codes of the item layer.
enum ItemCode : int {
  kCoinBox = 7,
  kCoinBoxHidden = 17,
  kSpring = 24,
  kCoin = 26,
  kNothing = 29,
  kFinishFlag = 31,
  kBarUpDown = 32,
  kGun = 33,
  kFireUpDown = 34,
  kHiddenCoinBox = 36,
  kMushroomLiveHiddenNormalBox = 37,
  kMushroomBox = 38,
  kStarBox = 40,
  kLimitMonsterA = 41,
  kLimitMonsterB = 42,
  kBayChong = 43,
  kHeroStart = 45,
  kMushroomLiveHiddenBox = 46,
  kGunBullet = 48,
  kMushroomHiddenBox = 50,
  kFireRotate = 58,
  kGameKey = 62,
};

/// Codes of the monster layer.
enum MonsterCode : int {
  kFlyingSpawner = 14,
  kMonster1 = 19,
  kMonster7 = 20,
  kMonster4 = 21,
  kMonster2 = 27,
  kMonster3 = 28,
  kMonster6 = 55,
  kBoss = 57,
  kFishSpawner = 63,
};

// --- Modern level files ----------------------------------------------------------------------
/// Object layers of rectangles: solid ground and deadly traps.
inline constexpr std::string_view kPhysicsLayer = "physics";
inline constexpr std::string_view kTrapLayer = "trap";
/// Object layers of points.
inline constexpr std::string_view kPlayerLayer = "player";
inline constexpr std::string_view kCoinsLayer = "coins";
inline constexpr std::string_view kEnemiesLayer = "enemies";
inline constexpr std::string_view kBonusBlocksLayer = "bonus_blocks";
inline constexpr std::string_view kHiddenBlocksLayer = "hidden_blocks";
inline constexpr std::string_view kDestroyableBlocksLayer = "destroyable_blocks";
inline constexpr std::string_view kFinishLayer = "finish";
inline constexpr std::string_view kHiddenBonusLevelLayer = "hidden_bonus_level";
inline constexpr std::string_view kEnemiesObstaclesLayer = "enemies_obstacles";
inline constexpr std::string_view kTrampolineLayer = "trampoline";
inline constexpr std::string_view kPlatformHorizontalLayer = "platform_horizontal";
inline constexpr std::string_view kPlatformVerticalLayer = "platform_vertical";
inline constexpr std::string_view kPlatformVerticalMultipleLayer = "platform_vertical_multiple";
inline constexpr std::string_view kPlatformZigzagLayer = "platform_zigzag";
inline constexpr std::string_view kPlatformGravityLayer = "platform_gravity";
inline constexpr std::string_view kPlatformMotorLayer = "platform_motor";
inline constexpr std::string_view kPlatformMotorBigLayer = "platform_motor_big";
inline constexpr std::string_view kStandDestroyBlocksLayer = "stand_destroy_blocks";

/// Every Modern object layer of points, as the builder reads them.
inline constexpr std::array<std::string_view, 18> kModernPointLayers = {
    kPlayerLayer,
    kCoinsLayer,
    kEnemiesLayer,
    kBonusBlocksLayer,
    kHiddenBlocksLayer,
    kDestroyableBlocksLayer,
    kFinishLayer,
    kHiddenBonusLevelLayer,
    kEnemiesObstaclesLayer,
    kTrampolineLayer,
    kPlatformHorizontalLayer,
    kPlatformVerticalLayer,
    kPlatformVerticalMultipleLayer,
    kPlatformZigzagLayer,
    kPlatformGravityLayer,
    kPlatformMotorLayer,
    kPlatformMotorBigLayer,
    kStandDestroyBlocksLayer};
/// Every Modern object layer of rectangles.
inline constexpr std::array<std::string_view, 2> kModernRectangleLayers = {kPhysicsLayer,
                                                                           kTrapLayer};

/// Kinds of the "enemies" layer (each point's kind property): the monsters, then the hazards.
inline constexpr std::string_view kWormKind = "worm";
inline constexpr std::string_view kSnailKind = "snail";
inline constexpr std::string_view kFrogKind = "frog";
inline constexpr std::string_view kCactusKind = "cactus";
inline constexpr std::string_view kBirdKind = "vbird";
inline constexpr std::string_view kSkeletonKind = "skeleton";
inline constexpr std::string_view kSawKind = "saw";
inline constexpr std::string_view kChainKind = "chain";
inline constexpr std::string_view kFireballKind = "fireball";
inline constexpr std::array<std::string_view, 9> kEnemyKinds = {
    kWormKind,     kSnailKind, kFrogKind,  kCactusKind,  kBirdKind,
    kSkeletonKind, kSawKind,   kChainKind, kFireballKind};
/// The enemy kinds that are hazards rather than monsters.
inline constexpr std::array<std::string_view, 3> kHazardKinds = {kSawKind, kChainKind,
                                                                 kFireballKind};
/// The Modern boss's kind.
inline constexpr std::string_view kBossKind = kSkeletonKind;
/// Kinds of the bonus blocks and of the hidden blocks.
inline constexpr std::string_view kCoinKind = "coin";
inline constexpr std::string_view kMushroomKind = "mush";
inline constexpr std::string_view kStarKind = "star";
inline constexpr std::array<std::string_view, 3> kBonusKinds = {kCoinKind, kMushroomKind,
                                                                kStarKind};
inline constexpr std::array<std::string_view, 2> kHiddenKinds = {kCoinKind, kMushroomKind};

}  // namespace LevelCodes
