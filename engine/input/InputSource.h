#pragma once

#include "engine/input/InputFrame.h"

namespace engine {

/// Where a frame's input comes from: the live devices, a replay file, or code (tests, the bot).
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Fills `frame` (already cleared) with the input since the previous call.
  virtual void Sample(InputFrame& frame) = 0;
};

}  // namespace engine
