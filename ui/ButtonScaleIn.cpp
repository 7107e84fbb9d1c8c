/*
 * Resets the scale to 1, then starts the shrinking half of the press.
 */
#include "ui/ButtonScaleIn.h"

#include "engine/tween/Tween.h"

engine::TweenRef ButtonScaleIn::StartEffect() {
  transform().SetLocalScale({1, 1, 1});
  return engine::Tween2::Scale(transform(), {kPressedScale, kPressedScale, 1}, kHalfSeconds);
}
