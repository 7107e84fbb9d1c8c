#pragma once

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace engine::testing {

/// A scene with the systems in the program's order (input, UI, tweens, render) on a headless
/// back end of `screen` pixels, and a canvas laid out for 1280x720.
class UiTestScene {
 public:
  explicit UiTestScene(Vec2 screen = {1280, 720}) : backend_(screen) {
    Input::Reset();
    input_.SetSource(&virtual_);
    scene_.AddSystem(input_);
    scene_.AddSystem(ui_);
    tweens_.emplace(scene_);
    scene_.AddSystem(renders_);
    canvasObject_ = &scene_.CreateObject("canvas");
    canvas_ = &canvasObject_->AddComponent<Canvas>();
  }
  // The systems die before the scene: take them out so the scene's teardown does not call them.
  ~UiTestScene() {
    scene_.RemoveSystem(renders_);
    scene_.RemoveSystem(ui_);
    scene_.RemoveSystem(input_);
  }
  UiTestScene(const UiTestScene&) = delete;
  UiTestScene& operator=(const UiTestScene&) = delete;

  /// A UI element under `parent` (the canvas when null): pinned at `anchor` with its pivot
  /// there too, moved by `position`, of `size` canvas units.
  GameObject& Element(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      GameObject* parent = nullptr) {
    GameObject& object = scene_.CreateObject(name, &(parent ? parent : canvasObject_)->transform());
    UiRect& rect = object.AddComponent<UiRect>();
    rect.SetAnchor(anchor);
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
  }
  /// An element with an image and a button that counts its events.
  struct Counted {
    GameObject* object = nullptr;
    UiButton* button = nullptr;
    int presses = 0, releases = 0, clicks = 0;
  };
  void AddCountingButton(Counted& counted) {
    counted.object->AddComponent<UiImage>();
    counted.button = &counted.object->AddComponent<UiButton>();
    counted.button->onPress.AddListener([&counted] { ++counted.presses; });
    counted.button->onRelease.AddListener([&counted] { ++counted.releases; });
    counted.button->onClick.AddListener([&counted] { ++counted.clicks; });
  }

  void Frame(float dt = 1.0f / 60.0f) { scene_.Frame(dt); }

  Scene& scene() { return scene_; }
  VirtualInput& input() { return virtual_; }
  UiSystem& ui() { return ui_; }
  Canvas& canvas() { return *canvas_; }
  GameObject& canvasObject() { return *canvasObject_; }
  HeadlessBackend& backend() { return backend_; }
  RenderSystem& renders() { return renders_; }

 private:
  Scene scene_;
  HeadlessBackend backend_;
  VirtualInput virtual_;
  InputSystem input_;
  RenderSystem renders_{scene_, &backend_};
  UiSystem ui_{scene_, &renders_};
  std::optional<TweenEngine> tweens_;
  GameObject* canvasObject_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
