/*
 * Turns the scene into frames: builds the draw list, then plays it into one or two back ends.
 * Render and RenderNow both go through DrawFrame, which draws the world as the first camera sees
 * it and then the overlays on top. The world goes straight into the view or, when an art
 * resolution is set, through DrawWorldAtArtResolution into a target that is scaled afterwards.
 * Only that second path uses the static batches.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtResolution.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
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
  // The capture reuses the list built above and runs even with no back end set. Nulling the
  // pointer makes it happen once.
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
  bool artResolution = camera && artPixelsPerUnit_ > 0;
  // At the art's resolution the world target brings its own background; bars stay black.
  target.BeginFrame(camera && !artResolution ? camera->background : Color::Black());
  // A false return comes before anything of the world was drawn, so the direct path can still draw
  // all of it. Without a camera only the overlays appear.
  if (camera && !(artResolution && DrawWorldAtArtResolution(target, *camera))) {
    CameraView view = camera->ViewFor(target.screenSize());
    for (const DrawItem& item : drawList_.items()) item.renderer->Draw(target, view);
  }
  for (ScreenOverlay* overlay : overlays_) overlay->DrawOverlay(target);
  target.EndFrame();
}

// For the items static, static, moving, static, the first batch covers items 0 and 1, the moving
// one draws itself and the second batch covers item 3.
void RenderSystem::DrawWorldItems(RenderBackend& target, const CameraView& view) {
  const std::vector<DrawItem>& items = drawList_.items();
  std::size_t batch = 0;
  for (std::size_t i = 0; i < items.size();) {
    Renderer& renderer = *items[i].renderer;
    if (!renderer.isStatic) {
      if (!renderer.drawsAtScreenResolution()) renderer.Draw(target, view);
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < items.size() && items[end].renderer->isStatic) ++end;
    if (batch == staticBatches_.size()) staticBatches_.emplace_back();
    StaticBatch& run = staticBatches_[batch++];
    // A batch belongs to a run by position only, so a changed list can hand it other renderers;
    // Matches decides whether its quads still serve.
    if (!run.Matches(&items[i], end - i)) run.Build(&items[i], end - i, view);
    run.Draw(target, view);
    i = end;
  }
}

bool RenderSystem::DrawWorldAtArtResolution(RenderBackend& target, const Camera& camera) {
  ArtResolution plan =
      ArtResolution::Plan(target.screenSize(), camera.ViewFor(target.screenSize()).center,
                          camera.halfHeight, artPixelsPerUnit_);
  if (plan.targetWidth <= 0 ||
      !target.BeginWorldTarget(plan.targetWidth, plan.targetHeight, camera.background)) {
    return false;
  }
  DrawWorldItems(target, plan.targetView);
  target.EndWorldTarget(plan.dest, plan.worldArea);
  for (const DrawItem& item : drawList_.items()) {
    if (item.renderer->drawsAtScreenResolution()) item.renderer->Draw(target, plan.screenView);
  }
  return true;
}

}  // namespace engine
