#pragma once

#include "platforms/platform_base.h"

/// A lift shuttling along y, from its point to `Radius` units above it.
class platform_vertical : public platform_base {
 public:
  platform_vertical();

  void Init(engine::Vec3 position) override;
  /// The path is taken again from where the lift stands on its first frame.
  void Start() override;
  void Update() override;
};
