#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

/// Text in the world (Chinese and Latin, '\n' breaks lines), drawn with the CJK font at the
/// screen's resolution so it stays sharp at any zoom. The anchor says which point of the text
/// block sits on the object's position; the lines align the same way horizontally.
class TextMesh : public Renderer {
 public:
  std::string text;
  /// Font size in world units (about the height of a capital letter plus its descent).
  float characterSize = 0.5f;
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::MiddleCenter;

  void Draw(RenderBackend& target, const CameraView& view) override;
  bool drawsAtScreenResolution() const override { return true; }
};

}  // namespace engine
