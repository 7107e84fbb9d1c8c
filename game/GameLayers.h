#pragma once

#include <cstdint>
#include <initializer_list>

/// The game's physics layers (0 is the engine's "Default"). Each collider sits on one; casts
/// and contacts choose the layers they see by mask.
namespace GameLayers {

/// Level ground, tile colliders and platforms.
inline constexpr int kGround = 1;
/// Blocks the hero strikes from below.
inline constexpr int kBox = 2;
inline constexpr int kCoin = 3;
/// Monsters, bosses and the hazards that hurt like them.
inline constexpr int kMonster = 4;
/// The finish pole.
inline constexpr int kFinish = 5;
/// The hero's bodies.
inline constexpr int kPlayer = 6;
/// Screen controls and canvases: never met by the world's casts.
inline constexpr int kUI = 7;
/// The pipes' mouths, so the hero's pipe test ignores everything else.
inline constexpr int kPipe = 8;
/// The fireball flies on its own layer so it bounces off ground and blocks only; everything
/// else it finds by its own tests.
inline constexpr int kFireball = 9;
/// The activation zone has a layer of its own so that it can skip the many ground colliders.
inline constexpr int kZone = 10;
/// Power-ups and springs: on the hero's body search, and solid only against ground and blocks,
/// so items land and walk but never shove the hero or the monsters, and fireballs fly through.
inline constexpr int kItem = 11;
/// Tutorial boxes meet only the hero.
inline constexpr int kTutorial = 12;
/// The platforms' carrying triggers meet only the hero.
inline constexpr int kCarrier = 13;

/// A mask with the given layers set.
constexpr uint32_t Mask(std::initializer_list<int> layers) {
  uint32_t mask = 0;
  for (int layer : layers) mask |= 1u << layer;
  return mask;
}

/// Writes the game's layer names into the engine's table ("Ground", "Box", ...), for masks by
/// name and for logs. The game scene does this before it builds anything.
void DefineNames();

}  // namespace GameLayers
