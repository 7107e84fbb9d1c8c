#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/StaticBatch.h"

namespace engine {

class Camera;
class Scene;
class RenderBackend;
class ScreenOverlay;

/// Draws the scene at the end of each frame (`SceneSystem::Render`): collects the enabled
/// renderers into the draw list, sorts them, draws them through the back end as the scene's
/// main camera sees them, then calls the screen overlays (the user interface) in the order they
/// were added, then finishes the frame. With a headless back end only the list is built.
///
/// The user interface draws as an overlay, not as a later system's Render, so that every back
/// end rendering the frame (window and screenshot) gets it: register it with AddOverlay.
class RenderSystem : public SceneSystem {
 public:
  /// `backend` is not owned and may be set later.
  explicit RenderSystem(Scene& scene, RenderBackend* backend = nullptr);

  void SetBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }

  /// Not owned; remove it before it dies. Adding one twice adds it once.
  void AddOverlay(ScreenOverlay& overlay);
  void RemoveOverlay(ScreenOverlay& overlay);

  /// The next frame is also drawn into `extra` (the off-screen screenshot renderer), once.
  void CaptureNextFrame(RenderBackend& extra) { capture_ = &extra; }

  void Render() override;
  /// Rebuilds the draw list from the scene as it is now and draws one frame into `target`
  /// (a screenshot outside the frame loop).
  void RenderNow(RenderBackend& target);

  const DrawList& drawList() const { return drawList_; }

  /// Draws the world at the art's own resolution, `pixelsPerUnit` art pixels per world unit,
  /// and scales it to the view once (see ArtResolution); 0, the default, draws the world
  /// straight at the view's resolution.
  void SetArtPixelsPerUnit(float pixelsPerUnit) { artPixelsPerUnit_ = pixelsPerUnit; }
  float artPixelsPerUnit() const { return artPixelsPerUnit_; }

 private:
  void DrawFrame(RenderBackend& target);
  /// The world through a target at the art's resolution; false when the back end has none.
  bool DrawWorldAtArtResolution(RenderBackend& target, const Camera& camera);
  /// The world's renderers in draw order, runs of static ones from their batches.
  void DrawWorldItems(RenderBackend& target, const CameraView& view);

  Scene& scene_;
  RenderBackend* backend_;
  RenderBackend* capture_ = nullptr;
  DrawList drawList_;
  std::vector<ScreenOverlay*> overlays_;
  float artPixelsPerUnit_ = 0;
  /// One per run of static renderers in the draw list, in order; kept between frames.
  std::vector<StaticBatch> staticBatches_;
};

}  // namespace engine
