#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class RenderBackend;
class Texture;

/// The base of everything drawn in the world (sprites, texts, backgrounds, particles). Draw
/// order: sorting layer, then sorting order, then depth (larger world z is farther and drawn
/// first), then creation order. Only enabled renderers on active objects are drawn; the list
/// of them is kept by OnEnable/OnDisable, which subclasses therefore cannot override.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  /// A `SortingLayers` id.
  int sortingLayer = SortingLayers::kDefault;
  /// Larger is drawn later (on top) within the sorting layer; -32768..32767 (clamped).
  int sortingOrder = 0;
  /// Never moves, turns, scales or changes its picture or colour while enabled (level tiles):
  /// at the art's resolution a run of such renderers is drawn from quads worked out once
  /// (`StaticBatch`). To change one, disable it and enable it again. Its pixels should be
  /// opaque or clear.
  bool isStatic = false;

  /// Puts the renderer on the named layer, defining it when new.
  void SetSortingLayer(std::string_view name);
  /// Renderers created earlier get smaller numbers; the last tie-breaker of the draw order.
  uint64_t creationIndex() const { return creationIndex_; }

  /// Draws this renderer into `target` as seen through `view`.
  virtual void Draw(RenderBackend& target, const CameraView& view) = 0;
  /// True for what must stay sharp at the screen's resolution (text) when the rest of the world
  /// is drawn at the art's: it is drawn after the scaled world, in draw order among its kind.
  virtual bool drawsAtScreenResolution() const { return false; }
  /// The one quad this renderer draws as `view` sees it, for a static batch; false when it
  /// draws nothing or is not a single quad.
  virtual bool StaticQuad(const CameraView& /*view*/, const Texture*& /*texture*/,
                          SDL_Vertex* /*corners*/) const {
    return false;
  }

  /// Every renderer enabled on an active object, in no particular order.
  static const std::vector<Renderer*>& Enabled();
  /// Changes whenever a renderer joins or leaves that list.
  static uint64_t EnabledVersion();

  void OnEnable() final;
  void OnDisable() final;

 private:
  void Unlist();

  uint64_t creationIndex_;
  size_t enabledIndex_ = kNotListed;
  static constexpr size_t kNotListed = static_cast<size_t>(-1);
};

}  // namespace engine
