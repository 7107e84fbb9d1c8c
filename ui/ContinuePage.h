#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The continue popup after a death. `Watched` is set when the player continues (coins or a
/// video); the level loaders read and clear it and start the hero at the checkpoint.
class ContinuePage : public engine::Component {
 public:
  static inline bool Watched = false;

  /// Opens the popup (first version: activates its object; the countdown comes with the
  /// popup's own work).
  void Show() { gameObject().SetActive(true); }
};
