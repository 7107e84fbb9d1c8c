#pragma once

#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/input/Pointer.h"

namespace engine {

/// What the game reads: the input latched at the start of the current frame by the
/// `InputSystem`. It does not change during the frame, so every component sees the same keys.
class Input {
 public:
  /// Held at the end of the sampled input.
  static bool GetKey(Key key) { return frame_.held.test(KeyIndex(key)); }
  /// Went down during this frame.
  static bool GetKeyDown(Key key) { return frame_.down.test(KeyIndex(key)); }
  /// Went up during this frame.
  static bool GetKeyUp(Key key) { return frame_.up.test(KeyIndex(key)); }

  /// Pointers held now or released during this frame, in the order they went down.
  static const std::vector<Pointer>& pointers() { return pointers_; }
  /// The pointer with this id, or nullptr when it is neither held nor just released.
  static const Pointer* GetPointer(int id);
  /// This frame's pointer events in the order they happened (the UI replays them in order).
  static const std::vector<PointerEvent>& pointerEvents() { return frame_.pointerEvents; }
  /// Mouse wheel notches this frame (positive: up).
  static float wheel() { return frame_.wheel; }
  /// The whole latched frame.
  static const InputFrame& frame() { return frame_; }

  /// Makes `frame` the current input (the input system calls it once per frame).
  static void Latch(const InputFrame& frame);
  /// Forgets all keys and pointers (between tests, or when a scene is rebuilt).
  static void Reset();

 private:
  static void ApplyPointerEvent(const PointerEvent& event);
  static Pointer* FindPointer(int id);

  static inline InputFrame frame_;
  static inline std::vector<Pointer> pointers_;
};

}  // namespace engine
