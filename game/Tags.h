#pragma once

/// The tags scene objects carry, set by the templates and builders and compared at contacts.
namespace Tags {

/// The hero's body objects.
inline constexpr const char* kPlayer = "Player";
/// The zone around the hero that wakes monsters, guns and fire as he comes near.
inline constexpr const char* kActive = "Active";
/// The death zone under the level.
inline constexpr const char* kBottom = "Bottom";
/// Level ground, tile colliders, planks and the solid parts of blocks.
inline constexpr const char* kGround = "Ground";
/// A Modern stand that crumbles under the hero.
inline constexpr const char* kDestroy = "Destroy";
/// Pipe mouths.
inline constexpr const char* kPipe = "Pipe";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kMushroom = "Mushroom";
inline constexpr const char* kStar = "Star";
/// A spring.
inline constexpr const char* kLoxo = "Loxo";
/// The story key at the end of a castle.
inline constexpr const char* kKey = "Key";
inline constexpr const char* kMonster = "Monster";
inline constexpr const char* kBoss = "Boss";
/// Fire bars, flames, saws and traps: they hurt whatever the hero's power.
inline constexpr const char* kFireRotate = "FireRotate";
inline constexpr const char* kGunBullet = "GunBullet";

}  // namespace Tags
