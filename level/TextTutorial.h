#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Vector.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

/// The one tutorial hint of the scene: a world text that the tutorial zones show and hide. It
/// hides itself when created.
class TextTutorial : public engine::Component, public engine::SceneInstance<TextTutorial> {
 public:
  /// A line breaks after the first space at least this many characters into the line.
  static constexpr int kCharactersPerLine = 20;

  TextTutorial();

  engine::Transform* _transform = nullptr;
  /// Its own text mesh.
  engine::TextMesh* _view = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Shows `content`, wrapped, centred on the world point `position`.
  void Show(std::string content, engine::Vec2 position);
  void Hide();

  /// `content` with a line break after the first space at or past kCharactersPerLine characters
  /// since the previous break; text without spaces is left on one line.
  static std::string Wrap(std::string content);
};
