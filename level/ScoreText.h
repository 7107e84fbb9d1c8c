#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

/// A floating score number: shows its text and rises a little, then stays until removed.
class ScoreText : public engine::Component {
 public:
  /// Drawn over tiles, blocks and items.
  static constexpr int kSortingOrder = 2;
  /// How far (world units) and how long (seconds) the number rises.
  static constexpr float kRise = 0.3f;
  static constexpr float kRiseSeconds = 0.2f;

  ScoreText();

  /// The text shown. Not owned; scene-configured.
  engine::TextMesh* Score = nullptr;

  void Start() override;

  /// Shows `score` and starts the rise from where the object stands.
  void Init(const std::string& score);
};
