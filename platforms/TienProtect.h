#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

/// The star companion that times the star power. This first version only registers itself;
/// its flight comes with the platforms' own work.
class TienProtect : public engine::Component {
 public:
  static inline TienProtect* Instance = nullptr;
  TienProtect() { SetCallbacks(0); }
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  /// Listeners called when the star power ends.
  std::vector<std::function<void()>> OnTienExit;
};
