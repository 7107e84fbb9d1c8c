#pragma once

#include "engine/core/Vector.h"
#include "world/BasicItem.h"

/// The base of every block and block-borne hazard: the strike from below with its bump (or,
/// for a big hero under a breakable brick, its break), and the check that knocks off monsters
/// and collects coins standing on the struck block.
class BasicBox : public BasicItem {
 public:
  /// True while a block's bump runs; no block starts a bump meanwhile. One flag for all blocks.
  static inline bool IsMoving = false;

  /// The block is spent: the hero's head check ignores it, so it is a plain solid tile.
  bool IsActived = false;
  /// The resting height, in world units, recorded by InitBox.
  float YPosition = 0;

  BasicBox() { SetCallbacks(0); }

  /// Releases the bump lock (every new level starts unlocked) and records the resting height.
  void InitBox() override;
  /// Activation (also when the pool hands the block out again): fresh again.
  void OnEnable() override;
  /// A recycled block drops its running bump, so a stale chain never moves its next use.
  void OnDisable() override;
  /// The strike from below; only the hero's head check calls it.
  virtual void PlayerHitBox();
  /// Collects a coin or knocks off a monster standing within a tile above the block's centre;
  /// only the first collider above counts.
  void CheckCoinAbove();

 protected:
  /// Marks the block spent and shows the used-block sprite.
  void Spend();
  /// An invisible block materialises: spent, solid, drawn.
  void Reveal();
  /// Hides the block: a trigger the hero passes through sideways, drawn as nothing.
  void Conceal();
  /// The fire item for a big hero, the growth mushroom for a small one, at the block.
  void ReleasePowerUp();
  /// The extra-life mushroom, at the block.
  void ReleaseExtraLife();
  /// Another block sits right under this one (so the hero cannot be below to strike it).
  bool HasBlockBelow() const;
  /// The block's world position in the plane, where released content appears.
  engine::Vec2 PlanePosition() const;

 private:
  void Bump();
  void Break();
  void SetSortingOrder(int order);
};
