#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"

namespace engine {

void AnimationSystem::Animate(float dt, float unscaledDt) {
  const auto& enabled = SpriteAnimator::Enabled();
  batch_.assign(enabled.begin(), enabled.end());
  for (SpriteAnimator* animator : batch_) {
    // One disabled by an earlier animator's end handler keeps its frame.
    if (&animator->scene() != &scene_ || !animator->isActiveAndEnabled()) continue;
    animator->Advance(animator->useUnscaledTime ? unscaledDt : dt);
  }
}

}  // namespace engine
