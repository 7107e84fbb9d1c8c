#pragma once

#include "engine/core/Component.h"

/// Marks the big motor platform's template; it has no behaviour of its own (the motion is its
/// platform_horizontal's).
class platform_horizontal_big : public engine::Component {
 public:
  platform_horizontal_big() { SetCallbacks(0); }
};
