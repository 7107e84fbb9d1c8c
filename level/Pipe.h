#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

/// A classic pipe's mouth: where it leads and how it is entered. Carried by every object of
/// the "Pipe" template, whose first child is the label shown above a labelled pipe.
class Pipe : public engine::Component {
 public:
  Pipe() { SetCallbacks(0); }

  /// The hero emerges here; he never enters an out-pipe.
  bool IsOutPipe = false;
  /// The target level's name for an in-pipe; the stored remainder for an out-pipe.
  std::string Map;
  /// Entered sideways.
  bool IsHorizontalPipe = false;
  /// A labelled pipe: the trip starts the target at its normal start.
  bool IsOpen = false;
};
