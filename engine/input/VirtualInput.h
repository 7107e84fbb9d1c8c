#pragma once

#include "engine/input/InputFrameBuilder.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Input driven by code: tests, the autoplay bot and scripted demos press keys and put pointers
/// down as a player would. What is done between two frames is seen by the next frame.
class VirtualInput : public InputSource {
 public:
  void Press(Key key) { builder_.SetKey(key, true); }
  void Release(Key key) { builder_.SetKey(key, false); }
  /// Down and up before the next frame: that frame sees it went down and up, not held.
  void Tap(Key key);
  void ReleaseAll() { builder_.SetHeld({}); }
  bool IsHeld(Key key) const { return builder_.held().test(KeyIndex(key)); }

  /// Pointer `id` at `position` in screen pixels (origin top-left, y down).
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, Vec2 position);
  /// Turns the mouse wheel by `notches` (positive: up).
  void Wheel(float notches) { builder_.AddWheel(notches); }

  void Sample(InputFrame& frame) override { builder_.Take(frame); }

 private:
  InputFrameBuilder builder_;
};

}  // namespace engine
