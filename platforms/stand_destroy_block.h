#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

/// A stand that crumbles while the hero stands on it: each stage lasts a little over 0.3 s of
/// standing, and after the second-to-last stage the stand is gone. Stepping off pauses it.
class stand_destroy_block : public engine::Component {
 public:
  /// Seconds of standing per crumbling stage.
  static constexpr float kStageSeconds = 0.3f;

  stand_destroy_block() { SetCallbacks(0); }

  /// Shows the stages (set on the template).
  engine::SpriteRenderer* Render = nullptr;
  /// The crumbling stages, intact first (set on the template).
  std::vector<const engine::Sprite*> Sprites;
  /// Standing time in the current stage, seconds.
  float _countTime = 0;
  int _indexSprite = 0;

  /// Puts the stand at `position` (world, z 0).
  void Init(engine::Vec3 position);
  /// Whole again.
  void OnEnable() override;
  /// One frame of standing on it (the hero's ground check calls this).
  void Break();
};
