#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// Critically damped smoothing of `current` towards `target` over about `smoothTime` seconds,
/// keeping its velocity in `velocity` between calls (no speed limit). `dt` is this step's time.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt);

}  // namespace engine
