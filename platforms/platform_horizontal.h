#pragma once

#include "platforms/platform_base.h"

/// A platform shuttling along x: from its point `Radius` units to the right (Init), or from
/// `Radius` left to `Radius` right of it, starting leftwards (InitBig, the motor platforms).
class platform_horizontal : public platform_base {
 public:
  platform_horizontal();

  void Init(engine::Vec3 position) override;
  void InitBig(engine::Vec3 position) override;
  void Update() override;
};
