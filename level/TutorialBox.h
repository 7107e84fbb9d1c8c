#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

/// A tutorial zone: while anything stands in its trigger, the shared tutorial text shows
/// `Content` one unit above the zone's bottom edge.
class TutorialBox : public engine::Component {
 public:
  TutorialBox();

  /// The hint text, set by the level builder.
  std::string Content;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
