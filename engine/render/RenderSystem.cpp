#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

namespace engine {

RenderSystem::RenderSystem(Scene& scene, RenderBackend* backend)
    : scene_(scene), backend_(backend) {}

void RenderSystem::AddOverlay(ScreenOverlay& overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) {
    overlays_.push_back(&overlay);
  }
}

void RenderSystem::RemoveOverlay(ScreenOverlay& overlay) {
  std::erase(overlays_, &overlay);
}

void RenderSystem::Render() {
  drawList_.Build(scene_);
  if (backend_) {
    // Game code maps world and screen through the camera: it sees the main view's size even
    // when nothing is drawn.
    if (Camera* camera = Camera::FirstIn(scene_)) camera->SetViewSize(backend_->screenSize());
    if (backend_->drawsPixels()) DrawFrame(*backend_);
  }
  if (capture_) {
    DrawFrame(*capture_);
    capture_ = nullptr;
  }
  TextCache::Shared().EndFrame();
}

void RenderSystem::RenderNow(RenderBackend& target) {
  drawList_.Build(scene_);
  DrawFrame(target);
}

void RenderSystem::DrawFrame(RenderBackend& target) {
  Camera* camera = Camera::FirstIn(scene_);
  target.BeginFrame(camera ? camera->background : Color::Black());
  if (camera) {
    CameraView view = camera->ViewFor(target.screenSize());
    for (const DrawItem& item : drawList_.items()) item.renderer->Draw(target, view);
  }
  for (ScreenOverlay* overlay : overlays_) overlay->DrawOverlay(target);
  target.EndFrame();
}

}  // namespace engine
