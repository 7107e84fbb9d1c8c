/*
 * Resets the scale to 1, then starts growing towards `Target`.
 */
#include "ui/ButtonScaleOut.h"

#include "engine/tween/Tween.h"

engine::TweenRef ButtonScaleOut::StartEffect() {
  transform().SetLocalScale({1, 1, 1});
  return engine::Tween2::Scale(transform(), Target, kHalfSeconds);
}
