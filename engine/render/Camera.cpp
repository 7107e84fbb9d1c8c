/*
 * Keeps a shared list of enabled cameras and picks the one that draws a scene. Enabling appends
 * and disabling removes, so a camera switched off and on again goes behind the others.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Enabled cameras in the order they became enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() {
  SetCallbacks(0);
}

Camera::~Camera() {
  // Leaves no dangling pointer in the list if the camera is destroyed while still listed.
  std::erase(EnabledCameras(), this);
}

CameraView Camera::ViewFor(Vec2 viewPixels) const {
  CameraView v;
  v.center = transform().position().xy() + viewShift;
  v.halfHeight = halfHeight;
  v.viewSize = viewPixels;
  return v;
}

Camera* Camera::main() {
  const Scene* scene = Scene::Current();
  return scene ? FirstIn(*scene) : nullptr;
}

Camera* Camera::FirstIn(const Scene& scene) {
  // The list spans all scenes, so cameras of other scenes are skipped.
  for (Camera* camera : EnabledCameras()) {
    if (&camera->scene() == &scene) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
  std::erase(EnabledCameras(), this);
}

}  // namespace engine
