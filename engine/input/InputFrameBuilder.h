#pragma once

#include "engine/input/InputFrame.h"

namespace engine {

/// Collects what happens between two frames: keys held now, every key that went down or up in
/// between (so a press and release between two samples still counts) and the pointer events in
/// order. Sources build their frames with it.
class InputFrameBuilder {
 public:
  /// The keys held from now on; the differences from the previous set count as transitions.
  void SetHeld(const KeySet& held);
  void SetKey(Key key, bool held);
  void AddPointerEvent(const PointerEvent& event);
  void AddWheel(float notches) { wheel_ += notches; }

  const KeySet& held() const { return held_; }

  /// Moves the collected frame into `frame` (held keys stay held for the next one).
  void Take(InputFrame& frame);

 private:
  KeySet held_;
  KeySet down_;
  KeySet up_;
  std::vector<PointerEvent> pointerEvents_;
  float wheel_ = 0;
};

}  // namespace engine
