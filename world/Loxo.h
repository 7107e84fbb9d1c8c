#pragma once

#include "world/BasicBox.h"

/// The spring: the hero's contact launches him (his side) and plays the release here.
class Loxo : public BasicBox {
 public:
  void OnEnable() override;
  /// The builder places it at a cell's centre; the spring stands on the cell's bottom edge.
  void InitBox() override;
  /// Plays the release ("Active").
  void LoxoActive();
};
