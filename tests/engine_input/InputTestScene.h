#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"

namespace engine::testing {

/// A scene whose input system samples a virtual source; `Frame` runs one 1/60 s frame.
class InputTestScene {
 public:
  explicit InputTestScene(InputSource* source = nullptr) {
    Input::Reset();
    system_.SetSource(source ? source : &virtual_);
    scene_.AddSystem(system_);
  }
  // The system dies before the scene: take it out so the scene's teardown does not call it.
  ~InputTestScene() { scene_.RemoveSystem(system_); }
  InputTestScene(const InputTestScene&) = delete;
  InputTestScene& operator=(const InputTestScene&) = delete;

  void Frame(float dt = 1.0f / 60.0f) { scene_.Frame(dt); }

  VirtualInput& input() { return virtual_; }
  InputSystem& system() { return system_; }

 private:
  Scene scene_;
  VirtualInput virtual_;
  InputSystem system_;
};

}  // namespace engine::testing
