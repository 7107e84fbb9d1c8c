/*
 * Starts an endless real-time yoyo on enable, from a scale reset to 1, and kills it on disable.
 */
#include "ui/ButtonScalePingPong.h"

#include "engine/tween/Tween.h"

void ButtonScalePingPong::OnEnable() {
  transform().SetLocalScale({1, 1, 1});
  engine::Tween2::Scale(transform(), scaleTarget, timeScale)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUnscaled();
}

void ButtonScalePingPong::OnDisable() {
  engine::Tween2::Kill(&transform());
}
