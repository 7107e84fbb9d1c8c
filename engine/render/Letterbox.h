#pragma once

#include "engine/render/ScreenRect.h"

namespace engine {

/// The largest rectangle of aspect `aspectWidth:aspectHeight` centred in an output of
/// `outputWidth`x`outputHeight` pixels, in whole pixels; the rest shows as black bars.
ScreenRect LetterboxView(int outputWidth, int outputHeight, int aspectWidth = 16,
                         int aspectHeight = 9);

}  // namespace engine
