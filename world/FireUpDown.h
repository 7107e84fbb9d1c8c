#pragma once

#include "engine/core/Vector.h"
#include "world/BasicBox.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The fire jet: asleep until the activation zone reaches it, then for ever shooting up and
/// falling back like a thrown object (fastest at the bottom, still at the top), drawn upside
/// down while it falls and put back exactly at its start at the end of each fall.
class FireUpDown : public BasicBox {
 public:
  /// Rising (true) or falling.
  bool IsMovingUp = true;
  /// The phase clock: MaxTime down to 0 while rising, back up to MaxTime while falling.
  float TimeMove = 1;
  /// Displacement multiplier.
  float Speed = 3;
  /// The phase clock's range; a phase lasts MaxTime / 4 seconds.
  float MaxTime = 1;
  /// The fire's picture, flipped upside down while it falls.
  engine::SpriteRenderer* Render = nullptr;
  /// The moving fire.
  engine::Transform* FireUpDownTransform = nullptr;
  /// Where the fire restarts each cycle, in world units.
  engine::Vec2 StartPosition{};

  FireUpDown() { SetCallbacks(kUpdate); }

  void Awake() override;
  void InitBox() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Rise(float step);
  void Fall(float step);

  /// Where the fire sits on the jet's object as the template built it (local units).
  engine::Vec3 fireRest_{};
};
