#pragma once

#include "engine/render/Color.h"
#include "engine/render/ScreenDraw.h"

struct SDL_Vertex;

namespace engine {

class Texture;

/// Where a frame goes: the window, an off-screen surface or nowhere (headless). The render
/// system draws the world through DrawQuad, then the overlays through the ScreenDraw part.
class RenderBackend : public ScreenDraw {
 public:
  /// False for the headless back end: the draw list is still built, but nothing is drawn.
  virtual bool drawsPixels() const { return true; }
  /// Clears the output (black bars outside the view) and fills the view with `background`.
  virtual void BeginFrame(Color background) = 0;
  /// A textured quad in view pixels, four corners going round (top-left, top-right,
  /// bottom-right, bottom-left of the picture); `texture` nullptr fills with the vertex colours.
  virtual void DrawQuad(const Texture* texture, const SDL_Vertex* corners) = 0;
  /// Sends the world's quads until EndWorldTarget into an off-screen target of `width`x`height`
  /// pixels, first filled with `background`; false when this back end has no such target (the
  /// world is then drawn straight into the view).
  virtual bool BeginWorldTarget(int /*width*/, int /*height*/, Color /*background*/) {
    return false;
  }
  /// Scales the world target, nearest texel, onto `dest` (view pixels), showing only what
  /// falls inside `area`; drawing goes to the view again.
  virtual void EndWorldTarget(const ScreenRect& /*dest*/, const ScreenRect& /*area*/) {}
  /// Finishes the frame (shows it in a window).
  virtual void EndFrame() = 0;
};

}  // namespace engine
