#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"

namespace engine {

/// An orthographic camera, positioned by its object's transform (rotation is ignored). Its aspect
/// is the view's: the render system tells it the size of the view it draws into. The first
/// enabled camera on an active object is the one the world is drawn with (`Camera::main()`).
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// World units from the middle of the view to its top edge.
  float halfHeight = 5;
  /// World units from the camera's position to the middle of what it shows: the game moves
  /// its view this way to keep room under the world for the on-screen controls, without
  /// moving the camera the game logic follows.
  Vec2 viewShift{};
  /// What the view shows where nothing is drawn.
  Color background = Color::FromBytes(92, 148, 252);

  /// The camera as it maps the world onto a view of `viewPixels`.
  CameraView ViewFor(Vec2 viewPixels) const;
  /// The view the camera last drew into (1280x720 until the first frame).
  CameraView view() const { return ViewFor(viewSize_); }
  void SetViewSize(Vec2 pixels) { viewSize_ = pixels; }
  float aspect() const { return viewSize_.x / viewSize_.y; }

  /// World point to pixels of the last view (origin top-left, y down), and back.
  Vec2 WorldToScreen(Vec2 world) const { return view().WorldToScreen(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return view().ScreenToWorld(screen); }

  /// The camera that draws the current scene's world: its first enabled camera on an active
  /// object, or nullptr.
  static Camera* main();
  /// The same for any scene.
  static Camera* FirstIn(const Scene& scene);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 viewSize_{1280, 720};
};

}  // namespace engine
