#pragma once

#include "world/GunBullet.h"

/// A bullet placed in the level rather than fired: it waits where it was placed and starts
/// flying left when the activation zone reaches it.
class GunBullet2 : public GunBullet {
 public:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
