#pragma once

namespace engine {

/// Easing curves with the usual formulas; each maps progress 0..1 to 0..1 (out-back overshoots).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
};

/// The eased value of progress `t` (0..1).
float Evaluate(Ease ease, float t);

}  // namespace engine
